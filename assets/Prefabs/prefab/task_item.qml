import QtQuick
import Yunxu
import Yunxu.Platform

// A daily task of the battle pass: its text, progress and reward; a gold edge once it is done, and a mark once it
// is claimed. A tap claims it.
Tappable {
    id: task

    // Done and waiting to be claimed.
    property bool ready: false

    width: 324
    height: 108
    Node.components: "task_item"

    Card { anchors.fill: parent; accent: task.ready }
    Label { objectName: "info"; anchors { fill: parent; leftMargin: 16; rightMargin: 60 } size: Theme.small; lineHeight: 1.1 }
    Item {
        objectName: "state"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 10 }
        width: 44
        height: 44
        Node.active: false

        Picture { anchors.fill: parent; source: "ui/check" }
    }
}
