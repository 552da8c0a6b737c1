import QtQuick
import Yunxu

// One egg: the one being hatched, marked so, or an egg of the bag; the last cell of a kind with more eggs than
// cells tells how many it stands for.
Tappable {
    id: cell

    property bool selected: false

    width: 154
    height: 150
    Node.components: "egg_item"

    Card { anchors.fill: parent; sunken: true; border { color: cell.selected ? "#ffeb04" : Theme.line; width: cell.selected ? 3 : 1 } }
    Picture { objectName: "icon"; x: 39; y: 12; width: 76; height: 76 }
    Label { objectName: "info"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 } height: 40; centered: true; fit: true; wrapMode: Text.NoWrap; size: Theme.small }
    Label { objectName: "count"; anchors { right: parent.right; bottom: parent.bottom; margins: 6; bottomMargin: 44 } size: Theme.small; color: Theme.goldBright; outlined: true }
}
