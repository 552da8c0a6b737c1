import QtQuick
import Yunxu

// A tier of accumulated rewards: its need, its reward cells, and its claim button until it is claimed.
Card {
    width: parent ? parent.width : 560
    height: 196
    Node.components: "reward_item"

    Label { objectName: "need_info"; x: 20; y: 8; width: parent.width - 220; height: 48; color: Theme.goldBright }
    Row { objectName: "list"; x: 20; y: 68; spacing: Theme.gap }
    Item {
        objectName: "bg"
        anchors { right: parent.right; top: parent.top; margins: 16 }
        width: 160
        height: 64

        Button { objectName: "reward"; anchors.fill: parent; primary: true; text: "领取" }
        Label { anchors.fill: parent; centered: true; color: Theme.muted; text: "已领取"; visible: !parent.children[0].visible }
    }
}
