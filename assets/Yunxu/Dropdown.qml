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
                    id: popup

                    readonly property point corner: dropdown.mapToItem(Host.overlay, 0, 0)
                    readonly property real below: corner.y + dropdown.height + 4
                    readonly property real room: Host.overlay.width - 2 * Theme.margin
                    // The natural width of the longest option; a longer one than the screen wraps.
                    property real widest: 0

                    objectName: "dropdown_list"
                    x: Math.max(Theme.margin, Math.min(corner.x, Host.overlay.width - Theme.margin - width))
                    y: Math.max(Theme.margin, below + height < Host.overlay.height ? below : corner.y - height - 4)
                    width: Math.min(room, Math.max(dropdown.width, widest + 44))
                    height: Math.min(rows.height, 8.5 * 56) + 12
                    accent: true

                    // While the list is open the toasts stand beside it, as they do beside a box.
                    ModalArea { anchors.fill: parent }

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
                                    height: Math.max(56, caption.implicitHeight + 16)
                                    onClicked: dropdown.choose(index)

                                    Rectangle { anchors.fill: parent; radius: 6; color: Theme.line; visible: index === dropdown.value }
                                    Label {
                                        id: caption
                                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 10; rightMargin: 10 }
                                        text: modelData
                                        Component.onCompleted: popup.widest = Math.max(popup.widest, implicitWidth)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
