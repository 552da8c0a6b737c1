import QtQuick
import Yunxu
import Yunxu.Platform

// The fate palace: the issues above, the chosen issue's prizes, the fate coins held and the draws.
Panel {
    title: "命运殿堂"
    Node.components: "panel_fatePalace"

    Card {
        width: parent.width
        height: 104
        sunken: true

        ScrollList {
            objectName: "designatedTime_items"
            anchors { fill: parent; margins: 12 }
            columns: 3
            emptyText: "暂无开放的期数"
        }
    }
    Card {
        anchors { fill: parent; topMargin: 120; bottomMargin: 156 }
        sunken: true

        ScrollList {
            objectName: "fale_items"
            anchors { fill: parent; margins: 12 }
            columns: 4
            emptyText: "本期暂无奖励"
            roomIcon: "ui/hall/panel_fatePalace"
        }
    }
    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 88 }
        height: 56

        Picture { width: 44; height: 44; anchors.verticalCenter: parent.verticalCenter; source: "icon/命运金币" }
        Label { objectName: "coins"; x: 56; height: parent.height; color: Theme.goldBright }
        Label {
            anchors.right: parent.right
            height: parent.height
            size: Theme.small
            color: Theme.muted
            text: "单抽 1 枚 · 十连 10 枚"
        }
    }
    ButtonRow {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 72

        Button { objectName: "Lottery_attribute"; text: "命运加成" }
        Button { objectName: "Single_draw"; text: "单抽" }
        Button { objectName: "Ten_consecutive_draws"; primary: true; text: "十连抽" }
    }
    Dialog {
        objectName: "LotteryAttribute"
        x: -Theme.margin
        y: -Theme.headerHeight - Theme.margin
        title: "命运加成"
        // As high as its lines need, and no higher than most of the screen; a longer text scrolls.
        boxHeight: Math.min(1000, Math.max(420, 102 + bonuses.textHeight + 24 + 88 + 24))
        Node.active: false

        ScrollText {
            id: bonuses
            objectName: "Attribute"
            anchors { fill: parent; bottomMargin: 88 }
        }
        Button {
            objectName: "CloseAttribute"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 240
            height: 72
            text: "关闭"
        }
    }
}
