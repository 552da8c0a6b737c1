import QtQuick
import Yunxu

// An owned pet: its picture in the frame of its quality, its name and level, and a mark while it guards or
// is away.
Tappable {
    id: cell

    property bool selected: false

    width: 128
    height: 156
    Node.components: "pet_item"

    Card { anchors.fill: parent; sunken: true; border { color: cell.selected ? "#ffeb04" : Theme.line; width: cell.selected ? 3 : 1 } }
    Picture { objectName: "frame"; x: 10; y: 8; width: 108; height: 108; stretch: true }
    Picture { objectName: "iocn"; x: 24; y: 22; width: 80; height: 80 }
    Picture { objectName: "state"; x: parent.width - 42; y: 6; width: 36; height: 36 }
    Label { objectName: "info"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 } height: 36; centered: true; fit: true; size: Theme.small }
}
