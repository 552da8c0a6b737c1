import QtQuick
import Yunxu

// A row of the settings panel: what it sets, and the choice.
Card {
    width: parent ? parent.width : 640
    height: 88
    Node.components: "setting_item"

    Label { objectName: "caption"; x: 20; width: parent.width - dropdown.width - 52; height: parent.height; fit: true; size: Theme.large }
    Dropdown {
        id: dropdown
        objectName: "Dropdown"
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 300
    }
}
