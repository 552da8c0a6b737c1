import QtQuick
import Yunxu
import Yunxu.Platform
import "../panel_login"

// The start screen: the title, the store login (then the start button), the agreements, and over them the
// agreement window, the zone list and the account form.
Rectangle {
    width: 720
    height: 1280
    color: Theme.ground
    Node.components: "panel_login"
    Node.covers: true

    Blocker {}
    Picture { objectName: "bg_title"; anchors.fill: parent; source: "backdrop/title"; stretch: true }
    Item {
        objectName: "bg_spare"
        anchors.fill: parent

        Backdrop { anchors.bottom: parent.bottom }
    }

    Label { y: 230; width: parent.width; centered: true; size: 150; color: Theme.goldBright; outlined: true; font.letterSpacing: 24; leftPadding: 24; text: "云墟" }
    Label { y: 440; width: parent.width; centered: true; size: Theme.large; color: Theme.gold; outlined: true; font.letterSpacing: 12; leftPadding: 12; text: "一剑一人 · 挂机问道" }

    Button {
        objectName: "Taplogin"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 900
        width: 400
        height: 92
        primary: true
        size: 34
        text: "授权登录"
    }
    Button {
        objectName: "login"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 900
        width: 400
        height: 92
        primary: true
        size: 34
        text: "开始游戏"
    }

    Row {
        objectName: "AgreementButter"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1040
        height: 64

        Toggle { objectName: "Toggle"; height: 64; text: "我已阅读并同意"; label.size: Theme.small + 2 }
        Tappable {
            objectName: "user"
            width: 140
            height: 64
            Label { anchors.fill: parent; centered: true; size: Theme.small + 2; color: Theme.goldBright; text: "《用户协议》" }
        }
        Label { height: 64; size: Theme.small + 2; text: "和" }
        Tappable {
            objectName: "self"
            width: 140
            height: 64
            Label { anchors.fill: parent; centered: true; size: Theme.small + 2; color: Theme.goldBright; text: "《隐私协议》" }
        }
    }
    Label {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        width: parent.width
        centered: true
        size: Theme.small
        color: Theme.muted
        outlined: true
        text: "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。\n适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。"
    }

    AgreementWindow { objectName: "AgreementWindow" }
    ServerList { objectName: "TheServer" }
    AccountForm { objectName: "AccountForm"; Node.active: false }
}
