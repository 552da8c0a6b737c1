import QtQuick
import Yunxu

// A row of a ranking: the place, the name, the value and, on the power ranking, the class.
Item {
    width: parent?.width ?? 0
    height: 64
    Node.components: "rank_item"

    Card { anchors.fill: parent; radius: 8 }
    Label { objectName: "rank_index"; x: 12; width: 64; height: parent.height; centered: true; color: Theme.goldBright; text: "" }
    Label { objectName: "rank_name"; x: 84; width: parent.width * 0.42; height: parent.height; fit: true }
    Label { objectName: "rank_value"; x: 84 + parent.width * 0.42 + 8; width: parent.width * 0.24; height: parent.height; fit: true; color: Theme.gold }
    Label { objectName: "rank_type"; anchors.right: parent.right; anchors.rightMargin: 12; width: parent.width * 0.16; height: parent.height; fit: true; horizontalAlignment: Text.AlignRight; color: Theme.muted }
}
