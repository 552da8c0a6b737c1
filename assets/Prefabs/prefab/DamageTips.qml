import QtQuick
import Yunxu

// A floating number of the battle: the kind of the blow and its damage, on an opaque plate of its own, so that
// its colour reads the same on the bright field, the moon and the fighters. Code gives its colour, its plate's
// colour and its size; a critical blow is larger and has a gold edge. Its dark edge lies below it alone, which
// the software renderer draws in two passes where a whole outline takes five, in every frame it shows.
// A number that rises from a fighter near the side of the screen is drawn shifted to stay whole on it.
Label {
    id: tip

    property color plate: Theme.well
    property bool critical: false
    readonly property real edge: 14
    readonly property real room: parent ? parent.width : 0

    size: Theme.large
    centered: true
    font.bold: true
    outlined: true
    style: Text.Raised
    wrapMode: Text.NoWrap
    // Drawn behind the text, and fading with it.
    Rectangle {
        z: -1
        anchors { fill: parent; leftMargin: -8; rightMargin: -8; topMargin: -1; bottomMargin: -1 }
        radius: height / 2
        color: tip.plate
        border { color: tip.critical ? Theme.gold : "#40ffffff"; width: tip.critical ? 2 : 1 }
    }
    transform: Translate { x: tip.room <= 0 ? 0 : Math.max(tip.edge - tip.x, Math.min(0, tip.room - tip.edge - tip.x - tip.width)) }
}
