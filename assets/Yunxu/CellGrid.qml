import QtQuick

// Lays its children out in rows of equal cells, and gives each child the cell's size.
Grid {
    property real cellWidth: 100
    property real cellHeight: 100

    function fitCells() {
        for (let i = 0; i < children.length; ++i) {
            children[i].width = cellWidth;
            children[i].height = cellHeight;
        }
    }

    spacing: Theme.gap
    onPositioningComplete: fitCells()
    onCellWidthChanged: fitCells()
    onCellHeightChanged: fitCells()
}
