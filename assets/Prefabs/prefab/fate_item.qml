import QtQuick
import Yunxu
import Yunxu.Platform

// A prize of the fate palace: its picture, the quantity it gives, and how much of its stock is drawn.
Tappable {
    id: cell

    // The prize's name; it stands in for a missing picture.
    property string caption: ""

    width: 150
    height: 184
    Node.components: "fate_item"

    Card { anchors.fill: parent; border.color: Theme.goldDim }
    Item {
        x: 15
        y: 12
        width: 120
        height: 120

        Card { anchors.fill: parent; sunken: true }
        Picture { id: picture; objectName: "item_image"; anchors { fill: parent; margins: 12 } }
        Label {
            anchors { fill: parent; margins: 6 }
            centered: true
            fit: true
            size: Theme.small
            color: Theme.goldBright
            text: cell.caption
            visible: picture.source == ""
        }
        Label { objectName: "quantity"; anchors { right: parent.right; bottom: parent.bottom; rightMargin: 6; bottomMargin: 2 } size: Theme.small; outlined: true }
    }
    Label { objectName: "number"; y: 136; width: parent.width; height: 44; centered: true; size: Theme.small; color: Theme.muted }
}
