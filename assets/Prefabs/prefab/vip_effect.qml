import QtQuick
import Yunxu

// A row of the glory hall's table, which stands as a column: the titles, or one glory level's cells. The title
// column keeps its width and the levels share the rest of the table's width. The cells are list buttons shown as
// plain text, since nothing in the table answers a tap.
CellGrid {
    id: column

    readonly property Item table: parent
    readonly property real tableWidth: table && table.parent && table.parent.parent ? table.parent.parent.width : 0
    readonly property int levels: table ? Math.max(1, table.children.length - 1) : 1
    readonly property bool titles: table ? table.children[0] === column : true
    readonly property int titleWidth: 176
    readonly property int leastWidth: 150

    columns: 1
    cellWidth: titles ? titleWidth : Math.max(leastWidth, Math.floor((tableWidth - titleWidth - levels * (table ? table.spacing : 0)) / levels))
    cellHeight: 60
    spacing: 6
    Node.components: "vip_effect"

    onChildrenChanged: {
        for (let i = 0; i < children.length; ++i) {
            const plate = children[i].children[0];
            if (plate) plate.visible = false;
        }
    }
}
