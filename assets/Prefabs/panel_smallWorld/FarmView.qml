import QtQuick
import Yunxu
import Yunxu.Platform

// The farm: the guarding pet, the seed to sow, the three actions and the plots.
Item {
    anchors.fill: parent
    Node.components: "show_Plant"

    Card {
        id: guard
        objectName: "pet_guard"
        width: parent.width
        height: 132
        accent: true

        Card {
            objectName: "display"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 100
            height: 100
            radius: 50
            sunken: true

            // No pet guards while the picture is empty.
            Picture { anchors { fill: parent; margins: 18 } source: "UI/pet/1"; tint: "#4a646c"; visible: guardIcon.source == "" }
            Picture { id: guardIcon; objectName: "icon"; anchors { fill: parent; margins: 14 } }
        }
        Column {
            x: 136
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Label { size: Theme.small; color: Theme.muted; text: "守护兽" }
            Item {
                objectName: "info"
                width: guard.width - 152
                height: 40

                Label { objectName: "name"; width: parent.width; height: parent.height; size: Theme.large; color: Theme.goldBright; fit: true }
            }
        }
    }
    Row {
        id: sowing
        anchors { top: guard.bottom; topMargin: Theme.gap }
        width: parent.width
        spacing: Theme.gap

        Label { width: 96; height: Theme.tapSize; color: Theme.muted; text: "种子" }
        Dropdown { objectName: "plant_Dropdown"; width: parent.width - 106 }
    }
    ButtonRow {
        id: actions
        objectName: "btn_list"
        anchors { top: sowing.bottom; topMargin: Theme.gap }
        width: parent.width
    }
    Card {
        anchors { top: actions.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        width: parent.width
        sunken: true

        // A farmer, faint, in the room that few plots leave; with none, the list shows its own empty state.
        Item {
            id: room
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 12 }
            height: parent.height - 24 - plots.contentHeight - Theme.margin
            visible: plots.contentHeight > 0 && height >= 240

            Picture {
                anchors.centerIn: parent
                width: Math.min(260, parent.height - 40)
                height: width
                source: "ui/panel/panel_manor"
                tint: "#1b2c32"
            }
        }
        ScrollList {
            id: plots
            anchors { fill: parent; margins: 12 }
            columns: 4
            emptyText: "尚无可耕种的土地，点扩容开垦"
            emptyIcon: "ui/panel/panel_manor"
        }
    }
}
