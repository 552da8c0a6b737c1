import QtQuick
import Yunxu

// A row of the glory hall's table, which stands as a column: the titles, or one glory level's cells.
CellGrid {
    columns: 1
    cellWidth: 150
    cellHeight: 60
    spacing: 6
    Node.components: "vip_effect"
}
