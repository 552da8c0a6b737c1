import QtQuick
import Yunxu

// An entry of the collection book: its tile, and under it whether the book holds it. A collected entry stands
// on a gold ring with the tile's received mark; one still to collect shows its icon faint, on a plain well.
Item {
    id: cell

    property bool collected: false

    width: 112
    height: 146

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 108
        height: 108
        radius: Theme.radius + 2
        color: cell.collected ? "#3a3120" : "transparent"
        border { color: cell.collected ? Theme.gold : Theme.line; width: cell.collected ? 3 : 1 }
    }
    Item { objectName: "slot"; x: 6; y: 4; width: 100; height: 100 }
    Label {
        y: 110
        width: parent.width
        height: 34
        centered: true
        size: Theme.small
        wrapMode: Text.NoWrap
        color: cell.collected ? Theme.tagColors.green : Theme.muted
        text: cell.collected ? "已收集" : "未收集"
    }
}
