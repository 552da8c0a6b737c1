import QtQuick
import Yunxu
import Yunxu.Platform

// The list button. Given a `picture`, it is a tile instead: the picture over its label, as on the main screen.
// A `flat` one lies on a card's ground in place of the raised face, where coloured labels read better.
Button {
    id: item

    property string picture: ""
    readonly property bool tile: picture !== ""
    property bool flat: tile

    labelName: "info"
    width: tile ? 150 : 160
    height: tile ? 116 : implicitHeight
    label.z: 1
    label.anchors.topMargin: tile ? height - 40 : 0
    label.anchors.bottomMargin: tile ? 4 : 0
    Node.components: "btn_item"

    Card { anchors.fill: parent; visible: item.flat; border.color: item.pressed ? Theme.gold : Theme.goldDim }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 8; width: 66; height: 66; source: item.picture; visible: item.tile }
}
