import QtQuick
import Yunxu
import Yunxu.Platform

// The zone's tower ranking, the player's floor and the challenge.
Panel {
    title: "无尽深渊"
    Node.components: "Endless_Battle"

    Card {
        width: parent.width
        height: 200
        accent: true

        Picture {
            objectName: "boss_icon"
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            width: 160
            height: 160
            source: "Prefabs/monsters/深渊领主"

            Label { objectName: "nameText"; x: 184; width: 460; height: parent.height; fit: true; size: Theme.large; color: Theme.goldBright }
        }
    }
    Card {
        anchors { fill: parent; topMargin: 216; bottomMargin: 96 }
        sunken: true

        ScrollList { objectName: "information"; anchors { fill: parent; margins: 10 } spacing: 6; emptyText: "暂无排名"; emptyIcon: "ui/rank"; roomIcon: "ui/hall/offect_rank"; endText: "· 更多名次，虚位以待 ·" }
    }
    Button { objectName: "up_map"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 260; primary: true; text: "挑战" }
}
