import QtQuick
import Yunxu

// The item window over the bag: one card, or a bag item's card beside the card of what is worn in its place,
// or the view of a material. A tap beside them closes it.
Item {
    width: 720
    height: 1280
    Node.components: "panel_equip"

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Tappable { objectName: "Mask"; anchors.fill: parent; yields: false }
    CloseButton { x: parent.width - width - Theme.margin; y: 13 }
    CellGrid {
        id: cards
        objectName: "bg_main"
        anchors.centerIn: parent
        columns: 2
        spacing: 8
        cellWidth: 340
        cellHeight: 1000
    }
    ModalArea { anchors.fill: cards }
}
