import QtQuick
import Yunxu.Platform

// A choice among texts. Its list opens above the whole scene.
Tappable {
    id: dropdown

    readonly property string control: "dropdown"
    property var options: []
    property int value: 0
    property bool open: false

    function choose(index) {
        open = false;
        if (index === value)
            return;
        value = index;
        Host.report(dropdown, "change");
    }

    implicitWidth: 280
    implicitHeight: Theme.tapSize
    yields: false
    onClicked: open = options.length > 0
    onVisibleChanged: open = false

    Card { anchors.fill: parent; sunken: true; border.color: dropdown.open || dropdown.pressed ? Theme.gold : Theme.goldDim }
    Label { anchors { fill: parent; leftMargin: 16; rightMargin: 44 } fit: true; text: dropdown.options[dropdown.value] ?? "" }
    Label { x: parent.width - 36; height: parent.height; size: Theme.small; color: Theme.gold; text: "▼" }

    Loader {
        active: dropdown.open
        sourceComponent: Item {
            Blocker {
                parent: Host.overlay
                onClicked: dropdown.open = false

                Card {
                    readonly property point corner: dropdown.mapToItem(Host.overlay, 0, 0)
                    readonly property real below: corner.y + dropdown.height + 4

                    x: corner.x
                    y: below + height < Host.overlay.height ? below : corner.y - height - 4
                    width: dropdown.width
                    height: Math.min(rows.height, 8.5 * 56) + 12
                    accent: true

                    Viewport {
                        anchors.margins: 6
                        contentHeight: rows.height

                        Column {
                            id: rows
                            width: parent.width

                            Repeater {
                                model: dropdown.options

                                Tappable {
                                    readonly property int optionIndex: index

                                    width: rows.width
                                    height: 56
                                    onClicked: dropdown.choose(index)

                                    Rectangle { anchors.fill: parent; radius: 6; color: Theme.line; visible: index === dropdown.value }
                                    Label { anchors { fill: parent; leftMargin: 10 } fit: true; text: modelData }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
