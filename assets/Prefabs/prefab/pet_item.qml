import QtQuick
import Yunxu

// An owned pet: its picture in the frame of its quality, its name and level, and a mark while it guards or
// is away.
Tappable {
    id: cell

    property bool selected: false

    width: 154
    height: 150
    Node.components: "pet_item"

    Card { anchors.fill: parent; sunken: true; border { color: cell.selected ? "#ffeb04" : Theme.line; width: cell.selected ? 3 : 1 } }
    Picture { objectName: "frame"; x: 25; y: 6; width: 104; height: 104; stretch: true }
    Picture { objectName: "iocn"; x: 39; y: 20; width: 76; height: 76 }
    Picture { objectName: "state"; x: parent.width - 40; y: 4; width: 36; height: 36 }
    Label { objectName: "info"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 } height: 36; centered: true; fit: true; wrapMode: Text.NoWrap; size: Theme.small }
}
