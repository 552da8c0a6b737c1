import QtQuick
import Yunxu

// The glory hall: the player's glory points and level over a table of the glory levels, one column each.
Panel {
    title: "荣耀殿堂"
    Node.components: "panel_vip"

    Card {
        objectName: "show_vip_lv"
        width: parent.width
        height: 96
        accent: true

        Label { objectName: "Text"; anchors { fill: parent; leftMargin: 24; rightMargin: 24 } centered: true; color: Theme.goldBright }
    }
    Card {
        anchors { fill: parent; topMargin: 112 }
        sunken: true

        // The rows of the table stand side by side, and scroll sideways.
        Item {
            objectName: "Information"
            anchors { fill: parent; margins: 12 }

            Flickable {
                id: viewport
                objectName: "Viewport"
                anchors.fill: parent
                contentWidth: content.width
                contentHeight: height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.HorizontalFlick
                pixelAligned: true

                // Every other line of the table is shaded, across the whole width, and a rule parts the titles
                // from the levels.
                Repeater {
                    model: content.children.length > 0 ? content.children[0].children.length : 0

                    Rectangle {
                        y: index * 66
                        width: Math.max(content.width, viewport.width)
                        height: 60
                        radius: 6
                        color: index % 2 === 0 ? Theme.card : "transparent"
                    }
                }
                Rectangle {
                    x: content.children.length > 0 ? content.children[0].width + Theme.gap / 2 : 0
                    width: 1
                    height: content.height
                    color: Theme.goldDim
                    visible: content.children.length > 1
                }
                Row { id: content; objectName: "Content"; spacing: Theme.gap }
            }
            // Where the table stands, when it is wider than the window.
            Rectangle {
                x: viewport.visibleArea.xPosition * viewport.width
                y: parent.height + 4
                width: viewport.visibleArea.widthRatio * viewport.width
                height: 3
                visible: viewport.contentWidth > viewport.width + 1
                color: Theme.goldDim
            }
        }
    }
}
