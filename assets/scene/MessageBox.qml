import QtQuick
import Yunxu

Item {
    objectName: "Alert"
    anchors.fill: parent
    Node.components: "Alert"

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Blocker {}
    Card {
        id: box
        objectName: "alertbg"
        anchors.centerIn: parent
        width: 620
        height: 2 * Math.ceil((message.height + 220) / 2)
        radius: 16
        accent: true

        Item {
            objectName: "base_info"
            x: 84
            width: parent.width - 168
            height: 84

            Label { objectName: "Text"; anchors.fill: parent; centered: true; fit: true; size: 32; color: Theme.goldBright }
        }
        Rectangle { x: 24; y: 84; width: parent.width - 48; height: 1; color: Theme.goldDim }
        Item {
            id: message
            objectName: "info_value"
            x: 36
            y: 108
            width: parent.width - 64
            height: Math.max(120, Math.min(720, body.textHeight))

            ScrollText {
                id: body
                objectName: "ScrollView"
                anchors.centerIn: parent
                width: parent.width
                height: Math.min(parent.height, textHeight)
                label.size: 26
                label.centered: true
            }
        }
        Row {
            objectName: "btn_list"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
            spacing: 40

            Button { objectName: "btn_close"; width: 200; text: "取消" }
            Button { objectName: "btn_success"; width: 200; text: "确定"; primary: true }
        }
        ModalArea { anchors.fill: parent }
    }
    CloseButton { x: box.x + box.width - width - 14; y: box.y + 14; width: 56; height: 56 }
}
