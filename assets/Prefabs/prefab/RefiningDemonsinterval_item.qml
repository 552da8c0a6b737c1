import QtQuick
import Yunxu

// A cell of the timing game's row, coloured by its grade: grey scores nothing, green nothing, yellow one
// point, red two.
Rectangle {
    property real grade: 1

    width: 32
    height: 56
    color: ["#55666b", Theme.jade, "#e8c23a", "#e0523c"][Math.max(0, Math.min(3, grade))]
    border { color: Theme.well; width: 2 }
    Node.components: "RefiningDemonsinterval_item"
}
