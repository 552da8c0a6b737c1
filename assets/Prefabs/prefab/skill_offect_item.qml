import QtQuick
import Yunxu
import Yunxu.Platform

// A skill's icon with its name and the seconds of its cooldown: on the skill bar, and at a larger size in the
// skill screen's list and loadout, where the name stands below the icon.
Tappable {
    id: cell

    property bool selected: false
    // In a slot of the loadout.
    property bool equipped: false
    readonly property bool named: height > 120

    width: 96
    height: 96
    Node.components: "skill_offect_item"

    Card { anchors.fill: parent; sunken: true; border.color: cell.selected ? Theme.gold : (cell.named ? Theme.line : Theme.goldDim); border.width: cell.selected ? 3 : 1 }
    Picture {
        objectName: "icon"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: cell.named ? 12 : 10 }
        width: cell.named ? 86 : Math.min(parent.width, parent.height) - 20
        height: width
    }
    Picture { x: 8; y: 8; width: 32; height: 32; source: "ui/star"; visible: cell.equipped }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "#a00b1417"
        visible: wait.text !== ""
    }
    Label {
        objectName: "info"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: cell.named ? 4 : 2; bottomMargin: cell.named ? 6 : 2 }
        height: cell.named ? 40 : 28
        centered: true
        fit: true
        size: cell.named ? 22 : Theme.small
        outlined: !cell.named
    }
    Label { id: wait; objectName: "WaitTime"; anchors.fill: parent; centered: true; size: Theme.body; color: Theme.goldBright; outlined: true }
}
