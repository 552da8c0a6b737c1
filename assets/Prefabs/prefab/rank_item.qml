import QtQuick
import Yunxu

// A row of a ranking: the place, the name, the value and, on the power ranking, the class. The power ranking
// writes the place into "rank_index"; the tower, abyss and boss rankings write it into "rank_type", which then
// stands in the place column, so that every ranking reads place, name, value from the left.
Item {
    id: row

    readonly property bool placeInType: placeLabel.text === ""
    readonly property string place: placeInType ? typeLabel.text : placeLabel.text
    readonly property bool podium: place === "1" || place === "2" || place === "3"
    readonly property color placeColor: place === "1" ? Theme.goldBright : place === "2" ? "#d3dcdf" : place === "3" ? "#d99a66" : Theme.muted
    readonly property int placeWidth: 72
    readonly property int valueWidth: Math.round(width * (placeInType ? 0.34 : 0.26))
    readonly property int typeWidth: placeInType ? 0 : Math.round(width * 0.16)

    width: parent?.width ?? 0
    height: 64
    Node.components: "rank_item"

    Card { anchors.fill: parent; radius: 8; border.color: row.podium ? Theme.goldDim : Theme.line }
    Rectangle {
        x: 12 + (row.placeWidth - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 46
        height: 46
        radius: 23
        color: "transparent"
        border.color: row.placeColor
        border.width: 2
        visible: row.podium
    }
    Label { id: placeLabel; objectName: "rank_index"; x: 12; width: row.placeWidth; height: parent.height; centered: true; color: row.placeColor; text: "" }
    Label { objectName: "rank_name"; x: 12 + row.placeWidth + 12; width: parent.width - x - row.valueWidth - row.typeWidth - 24; height: parent.height; fit: true; elide: Text.ElideRight; wrapMode: Text.NoWrap }
    Label {
        objectName: "rank_value"
        anchors { right: parent.right; rightMargin: 12 + row.typeWidth + (row.placeInType ? 0 : 12) }
        width: row.valueWidth
        height: parent.height
        fit: true
        horizontalAlignment: Text.AlignRight
        color: Theme.gold
    }
    Label {
        id: typeLabel
        objectName: "rank_type"
        x: row.placeInType ? 12 : parent.width - 12 - row.typeWidth
        width: row.placeInType ? row.placeWidth : row.typeWidth
        height: parent.height
        fit: true
        horizontalAlignment: row.placeInType ? Text.AlignHCenter : Text.AlignRight
        color: row.placeInType ? row.placeColor : Theme.muted
    }
}
