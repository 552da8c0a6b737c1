import QtQuick
import Yunxu

// The user agreement and the privacy agreement; the title says which one is shown.
Dialog {
    titleName: "Title"
    boxHeight: 1040

    ScrollText { objectName: "userWd"; anchors { fill: parent; bottomMargin: 96 } }
    ScrollText { objectName: "selfWd"; anchors { fill: parent; bottomMargin: 96 } }
    Label {
        anchors { left: parent.left; bottom: parent.bottom; right: agree.left; rightMargin: Theme.margin }
        height: 72
        size: Theme.small
        color: Theme.muted
        text: "登录前请勾选同意协议"
    }
    Button {
        id: agree
        objectName: "close_reading"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 220
        height: 72
        primary: true
        text: "我知道了"
    }
}
