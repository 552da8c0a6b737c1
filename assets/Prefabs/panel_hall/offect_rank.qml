import QtQuick
import Yunxu

// The zone's power ranking.
Panel {
    title: "排行榜"
    Node.components: "offect_rank"

    Card {
        anchors.fill: parent
        sunken: true

        ScrollList { anchors { fill: parent; margins: 10 } spacing: 6; emptyText: "暂无排名"; emptyIcon: "ui/rank"; roomIcon: "ui/hall/offect_rank"; endText: "· 更多名次，虚位以待 ·" }
    }
}
