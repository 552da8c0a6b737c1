import QtQuick
import Yunxu

// The zone's power ranking.
Panel {
    title: "排行榜"
    Node.components: "offect_rank"

    ScrollList { anchors.fill: parent; spacing: 6; emptyText: "暂无排名" }
}
