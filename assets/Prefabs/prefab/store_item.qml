import QtQuick
import Yunxu

// An offer of the shop: its item cell, and its name, price and currency. A tap opens the buy dialog.
Tappable {
    // Only the name, in the middle, as the pet panel shows a food.
    property bool centered: false

    width: 326
    height: 132
    Node.components: "store_item"

    Card { anchors.fill: parent }
    Item { objectName: "icon"; x: 16; anchors.verticalCenter: parent.verticalCenter; width: 100; height: 100 }
    Label {
        objectName: "info"
        anchors { fill: parent; leftMargin: 128; rightMargin: 10 }
        horizontalAlignment: parent.centered ? Text.AlignHCenter : Text.AlignLeft
        size: Theme.small
        lineHeight: 1.1
        elide: Text.ElideRight
    }
}
