import QtQuick
import Yunxu

// A tier of accumulated rewards: its need, its reward cells, and its claim button until it is claimed. A tier whose
// need is met has a gold edge until it is claimed; before that its button looks unavailable.
Card {
    id: tier

    // The need is met and the tier is not claimed yet.
    property bool claimable: false
    // The need is met.
    property bool reached: false

    width: parent ? parent.width : 560
    height: 196
    accent: claimable
    Node.components: "reward_item"

    Label { objectName: "need_info"; x: 20; y: 8; width: parent.width - 220; height: 48; color: Theme.goldBright }
    Row { objectName: "list"; x: 20; y: 68; spacing: Theme.gap }
    Item {
        objectName: "bg"
        anchors { right: parent.right; top: parent.top; margins: 16 }
        width: 160
        height: 64

        Button { objectName: "reward"; anchors.fill: parent; primary: true; available: tier.reached; text: "领取" }
        Label { anchors.fill: parent; centered: true; color: Theme.muted; text: "已领取"; visible: !parent.children[0].visible }
    }
}
