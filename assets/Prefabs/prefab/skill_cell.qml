import QtQuick
import Yunxu
import Yunxu.Platform

// A skill in a list or a slot: its icon over its name.
Tappable {
    id: cell

    property bool selected: false
    // On the skill bar.
    property bool equipped: false

    width: 150
    height: 150
    Node.components: "skill_cell"

    Card { anchors.fill: parent; sunken: true; border.color: cell.selected ? Theme.gold : Theme.line; border.width: cell.selected ? 3 : 1 }
    Picture { objectName: "icon"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 } width: 86; height: 86 }
    Picture { x: 8; y: 8; width: 32; height: 32; source: "ui/star"; visible: cell.equipped }
    Label { objectName: "info"; x: 4; y: parent.height - 46; width: parent.width - 8; height: 40; centered: true; fit: true; size: 22 }
}
