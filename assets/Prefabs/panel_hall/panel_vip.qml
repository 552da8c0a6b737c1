import QtQuick
import Yunxu

// The glory hall: the player's glory points and level over a table of the glory levels, one column each.
Panel {
    title: "荣耀殿"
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
