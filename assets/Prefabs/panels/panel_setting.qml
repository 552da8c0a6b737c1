import QtQuick
import Yunxu

// The player's settings: a row for each option, and the deletion of the account at the bottom.
Panel {
    title: "设置"
    Node.components: "panel_setting"

    Item {
        objectName: "bg_main"
        anchors.fill: parent

        Card {
            anchors { fill: parent; bottomMargin: 112 }
            sunken: true

            ScrollList {
                anchors { fill: parent; margins: 12 }
                emptyText: "暂无可调整的设置"
            }
        }
        Label {
            anchors { left: parent.left; right: btn_close.left; bottom: parent.bottom; rightMargin: Theme.margin }
            height: 80
            size: Theme.small
            color: Theme.muted
            text: "设置随存档保存，换设备登录后依然有效"
        }
        Button {
            id: btn_close
            objectName: "btn_close"
            anchors { right: parent.right; bottom: parent.bottom; bottomMargin: 8 }
            width: 220
            height: 72
            primary: true
            text: "删除账户"
        }
    }
}
