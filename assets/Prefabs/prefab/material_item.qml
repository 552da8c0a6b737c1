import QtQuick
import Yunxu

Tappable {
    id: cell

    // The colour of the frame.
    property color tint: Theme.goldDim

    width: 100
    height: 100
    Node.components: "material_item"

    Card { anchors.fill: parent; sunken: true; border { color: cell.tint; width: 2 } }
    Picture { objectName: "icon"; anchors { fill: parent; margins: 14 } }
    Label { objectName: "base_info"; anchors { right: parent.right; bottom: parent.bottom; rightMargin: 7; bottomMargin: 3 } size: Theme.small; outlined: true }
}
