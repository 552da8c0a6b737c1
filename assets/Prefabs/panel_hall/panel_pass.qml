import QtQuick
import Yunxu

// The battle pass: the season's tab and the pass level, a row of rewards for each level, and the daily tasks.
Panel {
    title: "通行证"
    Node.components: "panel_pass"

    Item {
        objectName: "bg_main"
        anchors.fill: parent

        ButtonRow { objectName: "btn_list"; width: 160 }
        Card {
            objectName: "pass_lvExp"
            anchors { left: parent.left; right: parent.right; leftMargin: 176 }
            height: 84

            Label { objectName: "Text"; anchors { fill: parent; leftMargin: 20; rightMargin: 20 } size: Theme.small }
        }
        Row {
            y: 96
            Label { width: 168; height: 40; centered: true; size: Theme.small; color: Theme.muted; text: "等级" }
            Label { width: 260; height: 40; size: Theme.small; color: Theme.muted; text: "普通奖励" }
            Label { width: 240; height: 40; size: Theme.small; color: Theme.muted; text: "进阶奖励" }
        }
        Card {
            anchors { fill: parent; topMargin: 140; bottomMargin: 514 }
            sunken: true

            ScrollList { anchors { fill: parent; margins: 12 } emptyText: "暂无通行证奖励" }
        }
        Card {
            objectName: "task"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 500

            Label { x: 20; y: 4; height: 52; size: Theme.large; color: Theme.goldBright; text: "每日任务" }
            ScrollList {
                objectName: "task_list"
                anchors { fill: parent; margins: 12; topMargin: 60; bottomMargin: 84 }
                columns: 2
            }
            Button {
                objectName: "info"
                labelName: "info"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
                height: 64
            }
        }
    }
}
