import QtQuick
import Yunxu
import Yunxu.Platform

// The celestial weather: the running weather with its element bonuses and remaining time.
Panel {
    title: "观星台"
    Node.components: "panel_AstrologyPlatform"

    Card {
        anchors { left: parent.left; right: parent.right }
        height: 420
        accent: true

        Picture { objectName: "weatherImage"; anchors.centerIn: parent; width: 300; height: 300; source: "ui/weather" }
    }
    Card {
        y: 440
        width: parent.width
        height: 420
        sunken: true

        ScrollList {
            objectName: "information"
            anchors { fill: parent; margins: 20 }

            Label { objectName: "Text"; width: parent.width; size: Theme.large; lineHeight: 1.3 }
        }
    }
    Label {
        y: 880
        width: parent.width
        centered: true
        color: Theme.muted
        text: "天象每六个时辰更替一次，亦可花费魔丸即刻改换。"
    }
    Label { objectName: "held"; y: 1040; width: parent.width; centered: true; color: Theme.goldBright }
    Button { objectName: "switchButton"; labelName: "title_button"; anchors.horizontalCenter: parent.horizontalCenter; y: 960; width: 320; primary: true }
}
