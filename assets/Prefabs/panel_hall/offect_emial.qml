import QtQuick
import Yunxu

// The mail window: the mails above, the chosen one's text and attachments below, and its receipt.
Panel {
    title: "邮件"
    Node.components: "offect_emial"

    Item {
        objectName: "offect"
        anchors.fill: parent

        Card {
            width: parent.width
            height: 436
            sunken: true

            ScrollList {
                anchors { fill: parent; margins: 12 }
                emptyText: "暂无邮件"
            }
        }
        Card {
            objectName: "show_offect"
            anchors { fill: parent; topMargin: 452 }

            Label {
                objectName: "info"
                x: 24
                width: parent.width - 48
                height: 72
                size: Theme.large
                color: Theme.goldBright
                elide: Text.ElideRight
            }
            Rectangle { x: 24; y: 72; width: parent.width - 48; height: 1; color: Theme.goldDim }
            ScrollText {
                objectName: "content"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24; topMargin: 88 }
                height: 236
            }
            Label { x: 24; y: 336; height: 36; size: Theme.small; color: Theme.muted; text: "附件" }
            Card {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16; topMargin: 376 }
                height: 236
                sunken: true

                ScrollList {
                    anchors { fill: parent; margins: 12 }
                    columns: 5
                    emptyText: "无附件"
                }
            }
            Button {
                objectName: "receive"
                anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
                width: 240
                height: 72
                primary: true
                text: "领取"
            }
        }
    }
}
