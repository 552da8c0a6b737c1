import QtQuick
import Yunxu

// A class in the class picker: its figure over its name.
Tappable {
    width: 200
    height: 250
    Node.components: "hero_item"

    Card { anchors.fill: parent; accent: true }
    Item {
        objectName: "bg_icon"
        anchors { fill: parent; margins: 12; bottomMargin: 56 }

        Item { objectName: "skin"; anchors.fill: parent }
    }
    Label { objectName: "base_info"; y: parent.height - 52; width: parent.width; height: 44; centered: true; fit: true; size: Theme.large; color: Theme.goldBright }
}
