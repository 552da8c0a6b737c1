import QtQuick
import Yunxu

// The tiers of an accumulated-reward track over the window that opened it.
Dialog {
    boxHeight: 1000
    Node.components: "Panel_Accumulatedrewards"

    Item {
        objectName: "bg"
        anchors.fill: parent

        Item {
            objectName: "type"
            y: -102
            x: 60
            width: parent.width - 120
            height: 84
            Label { objectName: "info"; anchors.fill: parent; centered: true; fit: true; size: 32; color: Theme.goldBright }
        }
        Item {
            objectName: "base_info"
            width: parent.width
            height: 52
            Label { objectName: "info"; anchors.fill: parent; centered: true; color: Theme.text }
        }
        ScrollList { anchors { fill: parent; topMargin: 64 } emptyText: "暂无奖励" }
    }
}
