import QtQuick
import Yunxu

// The daily dungeons, one row each.
Panel {
    title: "每日副本"
    Node.components: "Daily_copies"

    ScrollList { anchors.fill: parent }
}
