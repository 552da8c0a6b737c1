import QtQuick
import Yunxu

Tappable {
    id: cell

    // The colour of the frame.
    property color tint: Theme.goldDim
    // The name of what it shows; it stands in for a missing picture.
    property string caption: ""

    width: 100
    height: 100
    Node.components: "material_item"

    Card { anchors.fill: parent; sunken: true; border { color: cell.tint; width: 2 } }
    Picture { id: icon; objectName: "icon"; anchors { fill: parent; margins: 14 } }
    Label {
        anchors { fill: parent; margins: 6; bottomMargin: 26 }
        centered: true
        fit: true
        size: Theme.small
        lineHeight: 0.9
        color: Theme.goldBright
        text: cell.caption
        visible: icon.source == ""
    }
    Label { objectName: "base_info"; anchors { right: parent.right; bottom: parent.bottom; rightMargin: 7; bottomMargin: 3 } size: Theme.small; outlined: true }
}
