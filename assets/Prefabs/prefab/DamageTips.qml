import QtQuick
import Yunxu

// A floating number of the battle: the kind of the blow and its damage.
Label {
    size: Theme.large + 4
    font.bold: true
    outlined: true
    wrapMode: Text.NoWrap
}
