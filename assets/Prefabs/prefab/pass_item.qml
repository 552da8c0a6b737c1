import QtQuick
import Yunxu

// A level of the battle pass: its number, its normal reward and its upgraded reward. A lit cell is claimed
// by a tap.
Item {
    // Whether a cell of the row can be claimed.
    property bool claimable: false

    width: parent ? parent.width : 640
    height: 124
    Node.components: "pass_item"

    Card { anchors.fill: parent; accent: parent.claimable }
    Label { objectName: "pos_index"; x: 8; width: 110; height: parent.height; centered: true; fit: true; size: 40; color: Theme.tagColors.yellow }
    Row { objectName: "info_value"; x: 168; anchors.verticalCenter: parent.verticalCenter; spacing: Theme.gap }
    Row { objectName: "upinfo_value"; x: 428; anchors.verticalCenter: parent.verticalCenter; spacing: Theme.gap }
}
