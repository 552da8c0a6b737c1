import QtQuick
import Yunxu

// The artifacts of one category as tiles, and the detail card of the one tapped. The hall's window and the
// panel both show this.
Panel {
    title: "神器"

    Item {
        objectName: "bg_main"
        anchors.fill: parent

        Row { objectName: "btn_list"; anchors.horizontalCenter: parent.horizontalCenter; spacing: Theme.gap }
        Card {
            y: Theme.tapSize + Theme.gap
            width: parent.width
            height: parent.height - y
            sunken: true

            ScrollList { anchors { fill: parent; margins: 14 } columns: 3; spacing: 12; emptyText: "暂无此类神器"; roomIcon: "ui/panel/panel_Artifact" }
        }

        Item {
            objectName: "artifact_offect"
            x: -Theme.margin
            y: -Theme.headerHeight - Theme.margin
            width: 720
            height: 1280
            Node.active: false
            Node.components: "artifact_offect"

            Rectangle { anchors.fill: parent; color: Theme.scrim }
            Blocker {}
            Card {
                id: card
                anchors.centerIn: parent
                width: 640
                height: 900
                radius: 16
                accent: true
            }
            Item {
                objectName: "show_name"
                x: card.x + 80
                y: card.y
                width: card.width - 160
                height: 84

                Label { objectName: "info"; anchors.fill: parent; centered: true; fit: true; size: 32; color: Theme.goldBright }
            }
            CloseButton { x: card.x + card.width - width - 14; y: card.y + 12 }
            Rectangle { x: card.x + 24; y: card.y + 84; width: card.width - 48; height: 1; color: Theme.goldDim }
            Item {
                objectName: "Scroll View"
                x: card.x + 28
                y: card.y + 100
                width: card.width - 56
                height: card.height - 210

                Viewport {
                    contentHeight: body.height
                    Label { id: body; objectName: "info"; width: parent.width - 8; lineHeight: 1.2 }
                }
            }
            Button { objectName: "confirm"; labelName: "info"; anchors.horizontalCenter: card.horizontalCenter; y: card.y + card.height - height - 24; width: 260; primary: true }
            ModalArea { anchors.fill: card }
        }
    }
}
