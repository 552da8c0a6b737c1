import QtQuick
import Yunxu
import Yunxu.Platform

// The daily sign-in: today's pay, the calendar of day cells, and the accumulated sign-in rewards.
Panel {
    title: "签到"
    Node.components: "signIn"

    Card {
        objectName: "bg"
        width: parent.width
        height: 150
        accent: true

        Picture { x: 24; anchors.verticalCenter: parent.verticalCenter; width: 88; height: 88; source: "icon/灵珠" }
        Label { objectName: "info"; anchors { fill: parent; leftMargin: 136; rightMargin: 20 } lineHeight: 1.15 }
    }
    Card {
        anchors { fill: parent; topMargin: 166; bottomMargin: 96 }
        sunken: true

        ScrollList {
            anchors { fill: parent; margins: 12 }
            columns: 4
            emptyText: "暂无签到奖励"
        }
    }
    Button {
        objectName: "btn_maxsignln"
        anchors { left: parent.left; bottom: parent.bottom }
        width: 260
        height: 72
        text: "累积签到奖励"
    }
    Button {
        objectName: "btn_signln"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 260
        height: 72
        primary: true
        text: "签到"
    }
}
