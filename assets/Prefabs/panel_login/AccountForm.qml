import QtQuick
import Yunxu
import Yunxu.Platform

// The second way in: an account name and a password.
Dialog {
    title: "账号登录"
    boxHeight: 560
    Node.components: "Panel_cratehero"

    Column {
        objectName: "hero"
        width: parent.width
        spacing: 18

        Label { width: parent.width; size: Theme.small; color: Theme.muted; text: "账户与密码均不少于6位。\n新账户会在所选区创建角色，并绑定本设备。" }
        InputField { objectName: "account"; width: parent.width; height: 72; placeholder: "账户"; maximumLength: 32 }
        InputField { objectName: "password"; width: parent.width; height: 72; placeholder: "密码"; secret: true; maximumLength: 64 }
        Item {
            width: parent.width
            height: 88

            Toggle { objectName: "isRemember"; anchors.verticalCenter: parent.verticalCenter; text: "记住密码" }
            Label { objectName: "progress"; anchors { right: logon.left; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter } color: Theme.gold; text: "登录中…" }
            Button {
                id: logon
                objectName: "logon"
                anchors.right: parent.right
                width: 240
                height: 88
                primary: true
                size: 32
                text: "登录"
            }
        }
        Card {
            objectName: "zone"
            width: parent.width
            height: 72
            sunken: true

            Label { objectName: "Text"; anchors { fill: parent; leftMargin: 16; rightMargin: 16 } centered: true; fit: true; color: Theme.goldBright }
        }
    }
}
