import QtQuick
import Yunxu
import Yunxu.Platform

// The zone's world boss: its life, the day's challenge and the damage ranking; and the challenge of its
// palace, a real fight.
Panel {
    title: "世界Boss"
    Node.components: "panel_wodleBoss"

    Card {
        width: parent.width
        height: 250
        accent: true

        Picture {
            objectName: "boss_icon"
            x: 24
            y: 20
            width: 170
            height: 170

            Label { objectName: "nameText"; x: 190; y: 10; width: 440; height: 60; fit: true; size: Theme.title - 4; color: Theme.goldBright }
        }
        Bar {
            objectName: "progress"
            x: 214
            y: 100
            width: parent.width - 238
            height: 40
            fill: Theme.cinnabar

            Label { objectName: "Hp_Text"; anchors.fill: parent; centered: true; size: Theme.small; outlined: true }
        }
        Label { x: 214; y: 150; width: parent.width - 238; height: 80; size: Theme.small; color: Theme.muted; text: "每日可挑战一次，伤害越高奖励越丰厚" }
    }
    Card {
        anchors { fill: parent; topMargin: 266; bottomMargin: 130 }
        sunken: true

        ScrollList { objectName: "information"; anchors { fill: parent; margins: 10 } spacing: 6; emptyText: "暂无伤害排名"; emptyIcon: "ui/rank"; roomIcon: "ui/hall/offect_rank"; endText: "· 更多名次，虚位以待 ·" }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 24

        Button {
            objectName: "up_map"
            width: 300
            primary: true
            text: "挑战"

            Label { objectName: "number"; anchors { bottom: parent.top; bottomMargin: 4; horizontalCenter: parent.horizontalCenter } size: Theme.small; color: Theme.goldBright; overhangs: true }
        }
        Button { objectName: "open_challenge"; width: 300; text: "魔殿挑战" }
    }

    Panel {
        objectName: "panel_TrialTower"
        x: -Theme.margin
        y: -Theme.headerHeight - Theme.margin
        title: "魔殿挑战"
        Node.components: "panel_TrialTower"
        Node.active: false

        Card {
            width: parent.width
            height: 220
            accent: true

            Picture { objectName: "boss_icon"; x: 24; y: 20; width: 180; height: 180 }
            Bar {
                objectName: "progress"
                x: 224
                y: 90
                width: parent.width - 248
                height: 40
                fill: Theme.cinnabar

                Label { objectName: "Hp_Text"; anchors.fill: parent; centered: true; size: Theme.small; outlined: true }
            }
        }
        Card {
            anchors { fill: parent; topMargin: 236; bottomMargin: 130 }
            sunken: true

            ScrollList { objectName: "information"; anchors { fill: parent; margins: 10 } columns: 2; spacing: 6 }
        }
        Button {
            objectName: "up_map"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 300
            primary: true
            text: "进入魔殿"

            Label { objectName: "number"; anchors { bottom: parent.top; bottomMargin: 4; horizontalCenter: parent.horizontalCenter } size: Theme.small; color: Theme.goldBright; overhangs: true }
        }
    }
}
