import QtQuick
import Yunxu
import Yunxu.Platform

// The expeditions: the slots of the pets that are away, what the chosen one has gathered, and the map.
Item {
    anchors.fill: parent
    Node.components: "Pet_explore"

    Card {
        id: team
        objectName: "explore"
        width: parent.width
        height: 400
        accent: true

        Label { x: 20; y: 10; height: 50; size: Theme.large; color: Theme.goldBright; text: "探险队伍" }
        Row {
            objectName: "pet_pos_btn"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 66
            spacing: 20
        }
        ButtonRow {
            objectName: "function_pos_btn"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 18 }
        }
    }
    Card {
        objectName: "Income"
        anchors { top: team.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        width: parent.width
        sunken: true

        Label { x: 20; y: 8; height: 44; size: Theme.small; color: Theme.muted; text: "探险收益" }
        // A compass, faint, in the room that a short haul leaves.
        Item {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 16 }
            height: parent.height - 70 - income.height - Theme.margin
            visible: height >= 240

            Picture {
                anchors.centerIn: parent
                width: Math.min(260, parent.height - 40)
                height: width
                source: "ui/panel/panel_guide"
                tint: "#1b2c32"
            }
        }
        Viewport {
            anchors { fill: parent; margins: 16; topMargin: 54 }
            contentHeight: income.height

            Column {
                id: income
                width: parent.width
                spacing: Theme.margin

                Label { objectName: "info"; width: parent.width }
                Grid { objectName: "Items"; columns: 6; spacing: Theme.gap }
            }
        }
    }

    // The map: four places on offer, paid with stamina.
    Item {
        objectName: "explore_map"
        anchors.fill: parent

        Rectangle { anchors { fill: parent; margins: -Theme.margin } color: Theme.scrim }
        Blocker {}
        Card {
            anchors.centerIn: parent
            width: parent.width
            height: 560
            radius: 16
            accent: true

            Label { x: 84; width: parent.width - 168; height: 84; centered: true; size: 32; color: Theme.goldBright; text: "探索地图" }
            Button { objectName: "close_map"; x: parent.width - width - 14; y: 14; width: 56; height: 56; text: "×"; size: 34 }
            Item {
                objectName: "Title"
                x: 30
                y: 100
                width: parent.width - 60
                height: 90

                Item {
                    objectName: "Slider"
                    readonly property string control: "slider"
                    property alias value: stamina.value
                    property alias maximum: stamina.maximum

                    anchors.fill: parent

                    Label { objectName: "physicalStrength"; width: parent.width; height: 44; centered: true }
                    Bar { id: stamina; y: 54; width: parent.width; height: 24; fill: Theme.amber }
                }
            }
            Label {
                x: 30
                y: 200
                width: parent.width - 60
                height: 40
                centered: true
                size: Theme.small
                color: Theme.muted
                text: "每次探索消耗 20 体力，随机获得所选之地的一份收益"
            }
            CellGrid {
                objectName: "Buttons_map"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 262
                columns: 2
                spacing: 20
                cellWidth: 280
                cellHeight: 110
            }
            ModalArea { anchors.fill: parent }
        }
    }
}
