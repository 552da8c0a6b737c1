import QtQuick
import Yunxu

// Holds one expedition slot: a pet that is away, or the button of an empty slot, in its whole size.
CellGrid {
    width: 190
    height: 230
    columns: 1
    cellWidth: 190
    cellHeight: 230
}
