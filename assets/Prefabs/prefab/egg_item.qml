import QtQuick
import Yunxu

// An egg: the one being hatched, or the eggs of one kind in the bag with their count.
Tappable {
    id: cell

    property bool selected: false

    width: 128
    height: 156
    Node.components: "egg_item"

    Card { anchors.fill: parent; sunken: true; border { color: cell.selected ? "#ffeb04" : Theme.line; width: cell.selected ? 3 : 1 } }
    Picture { objectName: "icon"; x: 24; y: 14; width: 80; height: 80 }
    Label { objectName: "info"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 } height: 40; centered: true; fit: true; size: Theme.small }
    Label { objectName: "count"; anchors { right: parent.right; top: parent.top; margins: 6 } size: Theme.small; color: Theme.goldBright; outlined: true }
}
