import QtQuick
import Yunxu.Platform

// The place of one kind of worn equipment. It must stand four nodes below its panel.
Card {
    id: slot

    // The name of the kind, such as "武器".
    property string type
    property alias source: outline.source
    property bool filled: false

    objectName: type
    width: 100
    height: 100
    sunken: true
    Node.components: "show_equip_item"

    Picture { id: outline; anchors { fill: parent; margins: 10; bottomMargin: 32 } tint: "#4a646c"; visible: !slot.filled }
    Label { y: parent.height - 31; width: parent.width; centered: true; size: Theme.small; color: Theme.muted; text: slot.type; visible: !slot.filled }
}
