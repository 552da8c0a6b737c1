import QtQuick
import Yunxu

// The zones, the one chosen, and the two ways in: the store account or an account name.
Dialog {
    title: "选择服务器"
    boxHeight: 1080

    ScrollList {
        objectName: "TheServerList"
        anchors { fill: parent; bottomMargin: 250 }
        emptyText: "暂无可进入的服务器"
    }
    Item {
        objectName: "CurrentTheServer"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 230

        Card {
            objectName: "TheServerText"
            width: parent.width
            height: 72
            sunken: true

            Label { objectName: "Text"; anchors { fill: parent; leftMargin: 16; rightMargin: 16 } centered: true; fit: true; color: Theme.goldBright; text: "请选择服务器" }
        }
        Button {
            objectName: "account_login"
            anchors { left: parent.left; bottom: parent.bottom }
            width: 250
            height: 88
            text: "账号登录"
        }
        Button {
            objectName: "TheServerUP"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 300
            height: 88
            primary: true
            size: 32
            text: "进入游戏"
        }
    }
}
