import QtQuick
import Yunxu

// The pets: the two tabs, the cells of the current one, and what the chosen pet or egg is worth, with the
// actions below it.
Item {
    anchors.fill: parent
    Node.components: "hatching_progress"

    ButtonRow {
        id: tabs
        objectName: "btn_list"
        width: parent.width - back.width - Theme.gap
    }
    Button { id: back; objectName: "but"; x: parent.width - width; width: 140; text: "返回" }

    Card {
        id: list
        objectName: "Pet_list"
        anchors { top: tabs.bottom; topMargin: Theme.gap }
        width: parent.width
        height: 380
        sunken: true

        Viewport {
            anchors { fill: parent; margins: 12; bottomMargin: 48 }
            contentHeight: cells.height

            Grid {
                id: cells
                objectName: "items"
                x: Math.max(0, Math.floor((parent.width - columns * (154 + spacing) + spacing) / 2))
                columns: 4
                spacing: Theme.gap
            }
        }
        Label {
            objectName: "Text"
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 18 }
            height: 46
            size: Theme.small
            color: Theme.gold
        }
    }
    Card {
        objectName: "Pet_info"
        anchors { top: list.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        width: parent.width

        Item {
            objectName: "base_info"
            anchors { fill: parent; margins: 12; bottomMargin: 190 }

            // With no pet or egg to show, the code hides the rows and names the picture and line of the tab.
            ScrollList { anchors.fill: parent; columns: 2; spacing: 8; empty: contentHeight === 0 }
        }
        Item {
            objectName: "hatching_Slider"
            readonly property string control: "slider"
            property alias value: bar.value
            property alias maximum: bar.maximum

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20; bottomMargin: 96 }
            height: 84

            Item {
                objectName: "countdown_text"
                width: parent.width
                height: 40

                Label { objectName: "info"; width: parent.width; height: parent.height; centered: true; color: Theme.goldBright }
            }
            Bar { id: bar; y: 50; width: parent.width; height: 24; fill: Theme.jade }
        }
        Button {
            objectName: "pet_receive"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
            width: 260
            height: 72
            primary: true
            text: "领取宠物"
        }
        ButtonRow {
            objectName: "btn_list"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
        }
    }
}
