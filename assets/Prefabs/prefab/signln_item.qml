import QtQuick
import Yunxu
import Yunxu.Platform

// A day of the sign-in calendar: its reward's picture and the days it needs; a gold edge while its days are reached
// and it waits to be claimed, and a mark once it is claimed.
Tappable {
    id: cell

    // Its days are reached and it is not claimed yet.
    property bool claimable: false
    // The reward's name, which stands in for a missing picture.
    property string caption: ""

    width: 156
    height: 190
    Node.components: "signln_item"

    Card { anchors.fill: parent; accent: cell.claimable }
    Picture { id: icon; objectName: "icon"; anchors.horizontalCenter: parent.horizontalCenter; y: 18; width: 96; height: 96; opacity: claimed.visible ? 0.45 : 1 }
    Label { anchors { horizontalCenter: parent.horizontalCenter } y: 18; width: 120; height: 96; centered: true; fit: true; color: Theme.goldBright; text: cell.caption; visible: icon.source == "" }
    Label { objectName: "info"; y: 126; width: parent.width; height: 52; centered: true; fit: true }
    Item {
        id: claimed
        objectName: "state"
        anchors.fill: parent
        Node.active: false

        Picture { anchors { right: parent.right; top: parent.top; margins: 8 } width: 48; height: 48; source: "ui/check" }
    }
}
