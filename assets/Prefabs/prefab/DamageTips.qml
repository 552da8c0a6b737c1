import QtQuick
import Yunxu

// A floating number of the battle: the kind of the blow and its damage. Its dark edge lies below it alone,
// which the software renderer draws in two passes where a whole outline takes five, in every frame it moves.
Label {
    size: Theme.large + 4
    font.bold: true
    outlined: true
    style: Text.Raised
    wrapMode: Text.NoWrap
}
