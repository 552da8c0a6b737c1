import QtQuick
import Yunxu

Rectangle {
    objectName: "Panel_Screensaver"
    anchors.fill: parent
    color: Theme.ground
    Node.components: "Alert_Screensaver"
    Node.covers: true

    Blocker {}
    Backdrop { opacity: 0.55 }
    Picture { objectName: "hero"; anchors.horizontalCenter: parent.horizontalCenter; y: 340; width: 320; height: 340; source: "ui/meditation" }
    Label { y: 720; width: parent.width; centered: true; size: 56; color: Theme.goldBright; font.letterSpacing: 12; text: "闭关修炼中" }
    Label { y: 810; width: parent.width; centered: true; color: Theme.muted; text: "山中无甲子，战斗与收益照常进行" }
    Button { objectName: "close"; anchors.horizontalCenter: parent.horizontalCenter; y: 960; width: 260; height: 72; size: Theme.large; primary: true; text: "出关" }
}
