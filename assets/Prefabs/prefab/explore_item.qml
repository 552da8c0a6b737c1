import QtQuick
import Yunxu

// The slot of a pet that is away: red while it is the one chosen.
Tappable {
    id: cell

    property bool selected: false

    width: 190
    height: 230
    Node.components: "explore_item"

    Card { anchors.fill: parent; border { color: cell.selected ? Theme.cinnabar : Theme.goldDim; width: cell.selected ? 3 : 1 } }
    Card { x: 25; y: 16; width: 140; height: 140; radius: 70; sunken: true }
    Picture { objectName: "icon"; x: 40; y: 31; width: 110; height: 110 }
    Label { objectName: "info"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 } height: 50; centered: true; fit: true }
}
