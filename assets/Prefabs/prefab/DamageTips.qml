import QtQuick
import Yunxu

// A floating number of the battle: the kind of the blow and its damage, on a dark plate of its own so that
// its colour reads on the bright field and on the fighters alike. Its dark edge lies below it alone, which the
// software renderer draws in two passes where a whole outline takes five, in every frame it moves.
// A number that rises from a fighter near the side of the screen, or drifts towards it, is drawn shifted to
// stay whole on the screen; its position, which the drift moves, stays where it is.
Label {
    id: tip

    readonly property real edge: 14
    readonly property real room: parent ? parent.width : 0

    size: Theme.large + 4
    font.bold: true
    outlined: true
    style: Text.Raised
    wrapMode: Text.NoWrap
    // Drawn behind the text, and fading with it.
    Rectangle {
        z: -1
        anchors { fill: parent; leftMargin: -8; rightMargin: -8; topMargin: -1; bottomMargin: -1 }
        radius: height / 2
        color: "#c80b1417"
        border { color: "#40ffffff"; width: 1 }
    }
    transform: Translate { x: tip.room <= 0 ? 0 : Math.max(tip.edge - tip.x, Math.min(0, tip.room - tip.edge - tip.x - tip.width)) }
}
