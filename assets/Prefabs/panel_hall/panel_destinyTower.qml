import QtQuick
import Yunxu

// The destiny platform: the hero's five destiny elements as halos, re-rolled together.
Panel {
    title: "天命台"
    Node.components: "panel_destinyTower"

    Card {
        anchors { left: parent.left; right: parent.right }
        height: 560
        accent: true

        Item { objectName: "ring"; anchors.centerIn: parent; width: 480; height: 480 }
        Item { objectName: "figure"; anchors.centerIn: parent; width: 300; height: 300 }
    }
    Card {
        y: 580
        width: parent.width
        height: 250
        sunken: true

        Item {
            objectName: "tianming_image"
            anchors { fill: parent; margins: 16; bottomMargin: 80 }

            Item {
                objectName: "Viewport"
                anchors.fill: parent

                Row { objectName: "Content"; anchors.centerIn: parent; spacing: 10 }
            }
        }
        Item {
            objectName: "tianming_Title"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
            height: 56

            Label { objectName: "Text"; anchors.fill: parent; centered: true; size: Theme.large; color: Theme.goldBright }
        }
    }
    Label {
        y: 850
        width: parent.width
        centered: true
        color: Theme.muted
        text: "天命决定角色五行之数，五行相同者越多，光环越盛。"
    }
    Label { objectName: "held"; y: 1010; width: parent.width; centered: true; color: Theme.goldBright }
    Button { objectName: "UpButton"; labelName: "title_button"; anchors.horizontalCenter: parent.horizontalCenter; y: 930; width: 320; primary: true }
}
