import QtQuick
import Yunxu

// A bag shows hundreds of these, so keep it light.
Tappable {
    id: tile

    property bool selected: false

    width: 100
    height: 100
    Node.components: "bag_item"

    Picture { objectName: "frame"; anchors.fill: parent; stretch: true }
    Picture {
        objectName: "icon"
        anchors { fill: parent; margins: 14 }

        Picture { objectName: "lock"; x: -9; y: -8; width: 28; height: 28; source: "ui/item_lock"; Node.active: false }
    }
    Text {
        objectName: "info"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 7; bottomMargin: 3 }
        color: Theme.text
        font { family: Theme.font; pixelSize: 22 }
        style: Text.Outline
        styleColor: Theme.well
    }
    Picture { objectName: "receive"; anchors { right: parent.right; bottom: parent.bottom; margins: 5 } width: 34; height: 34; source: "ui/item_received"; Node.active: false }
    Rectangle { anchors.fill: parent; visible: tile.selected; color: "#20ffffff"; radius: Theme.radius; border { color: "white"; width: 4 } }
}
