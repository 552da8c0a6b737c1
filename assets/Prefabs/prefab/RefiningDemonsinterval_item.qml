import QtQuick
import Yunxu

// A cell of the timing game's row, coloured by its grade: grey scores nothing, green nothing, yellow one
// point, red two. A scoring cell also shows its points, so that it reads without its colour.
Rectangle {
    property real grade: 1
    property Item label: points

    width: 32
    height: 56
    color: ["#55666b", Theme.jade, "#e8c23a", "#e0523c"][Math.max(0, Math.min(3, grade))]
    border { color: Theme.well; width: 2 }
    Node.components: "RefiningDemonsinterval_item"

    Label {
        id: points
        anchors.centerIn: parent
        size: Theme.small
        font.bold: true
        color: Theme.ink
        wrapMode: Text.NoWrap
        text: parent.grade >= 2 && parent.grade <= 3 ? "+" + (parent.grade - 1) : ""
    }
}
