import QtQuick
import Yunxu

// A number that rises from a fighter as it is hit. As with the battle's other floating numbers, its dark edge
// lies below it alone: two passes of the software renderer in every frame, where a whole outline takes five.
Label {
    property real fontSize: 30

    size: 30
    scale: fontSize / 30
    outlined: true
    style: Text.Raised
    Node.components: "Show_Hurt"
}
