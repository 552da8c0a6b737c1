import QtQuick
import Yunxu

Dialog {
    objectName: "Alert_Icon"
    title: "获得奖励"
    boxHeight: 126 + Math.max(100, Math.min(600, cells.contentHeight))
    Node.components: "Alert_Icon"

    ScrollList { id: cells; anchors.fill: parent; columns: 5 }
}
