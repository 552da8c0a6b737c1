import QtQuick
import Yunxu
import Yunxu.Platform

// A skill's icon with its name and the seconds of its cooldown.
Tappable {
    width: 96
    height: 96
    Node.components: "skill_offect_item"

    Card { anchors.fill: parent; sunken: true; border.color: Theme.goldDim }
    Picture { objectName: "icon"; anchors { fill: parent; margins: 10 } }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "#a00b1417"
        visible: wait.text !== ""
    }
    Label { objectName: "info"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 } height: 28; centered: true; fit: true; size: Theme.small; outlined: true }
    Label { id: wait; objectName: "WaitTime"; anchors.fill: parent; centered: true; size: Theme.body; color: Theme.goldBright; outlined: true }
}
