import QtQuick
import Yunxu

// The alchemy window: the furnace with its herb slots, the 天麻 to infuse, the formulas, the herbs of the bag,
// and the timing game over all of it once the fire is lit.
Panel {
    id: window

    // A herb slot; the window puts the herb's cell into it.
    component Slot: Item {
        property int index: 0

        width: 100
        height: 100
        Node.components: "Alchemy_button_pos_item"

        Card { anchors.fill: parent; sunken: true; border { color: Theme.goldDim; width: 2 } }
        Label { anchors.centerIn: parent; size: Theme.small; color: Theme.muted; text: "丹位" }
    }

    objectName: "Alchemy"
    title: "炼丹"
    Node.components: "Alchemy"

    Card {
        id: furnace
        width: parent.width
        height: 420
        accent: true

        Rectangle { anchors.centerIn: parent; width: 230; height: 230; radius: 115; color: "#1d3238"; border { color: Theme.goldDim; width: 2 } }
        Picture { anchors.centerIn: parent; width: 180; height: 180; source: "ui/hall/Alchemy" }
        Item {
            objectName: "pos"
            anchors.fill: parent

            Slot { objectName: "slot_0"; index: 0; x: 70; y: 56 }
            Slot { objectName: "slot_1"; index: 1; x: parent.width - width - 70; y: 56 }
            Slot { objectName: "slot_2"; index: 2; x: 70; y: parent.height - height - 36 }
            Slot { objectName: "slot_3"; index: 3; x: parent.width - width - 70; y: parent.height - height - 36 }
        }
        Label { x: 20; y: 12; size: Theme.small; color: Theme.muted; text: "点灵草放入丹位，点丹位取回" }
    }

    Label {
        y: furnace.height + 40
        width: parent.width
        height: 72
        centered: true
        size: Theme.small
        color: Theme.muted
        text: "四个丹位放满灵草后，可注入天麻：注得越多，注灵次数越多"
        visible: !infusion.visible
    }
    Slider {
        id: infusion
        objectName: "Slider"
        y: furnace.height + 56
        width: parent.width
        height: 56

        Label { objectName: "info"; x: 20; y: -40; height: 36; size: Theme.small; color: Theme.goldBright }
    }

    Row {
        id: tools
        y: furnace.height + 124
        spacing: Theme.gap

        Dropdown { objectName: "list"; width: 688 - 2 * 150 - 2 * Theme.gap }
        Item {
            objectName: "offect"
            width: 150
            height: Theme.tapSize

            Button { objectName: "show_Success_rate"; anchors.fill: parent; text: "炼丹概率" }
        }
        Button { objectName: "Lottery_attribute"; width: 150; text: "丹药属性" }
    }

    Card {
        id: herbs
        y: tools.y + Theme.tapSize + Theme.margin
        width: parent.width
        height: parent.height - y - 96
        sunken: true

        Label { x: 16; y: 6; height: 40; size: Theme.small; color: Theme.gold; text: "灵草" }
        ScrollList {
            anchors { fill: parent; margins: 10; topMargin: 48 }
            columns: 6
            emptyText: "背包中没有灵草，可在农庄种植"
        }
    }

    Button {
        objectName: "confirm"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 300
        height: 76
        primary: true
        text: "开炉炼丹"
    }

    // The timing game: it covers the window while it runs.
    Rectangle {
        objectName: "effect_gather"
        x: -Theme.margin
        y: -Theme.headerHeight - Theme.margin
        width: 720
        height: 1280
        color: Theme.scrim
        Node.components: "effect_gather"

        Blocker {}
        Card {
            id: board
            objectName: "effect"
            anchors.centerIn: parent
            width: 688
            height: 620
            accent: true

            Label { anchors.horizontalCenter: parent.horizontalCenter; y: 20; size: Theme.title; color: Theme.goldBright; text: "注 灵" }
            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 90; width: 150; height: 150; source: "ui/hall/Alchemy" }
            Rectangle {
                objectName: "ember"
                property real bodyRadius: 10
                x: 100
                y: 150
                width: 20
                height: 20
                radius: 10
                color: Theme.amber
                Node.components: "RigidBody buoy_move"
            }
            // What the cells of the row score; the game names only the colours that the row has.
            Label {
                objectName: "legend"
                anchors { left: parent.left; right: parent.right; margins: 24 }
                y: 250
                size: Theme.small
                color: Theme.muted
                centered: true
            }
            Item {
                objectName: "show_interval"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 300
                width: 640
                height: 96

                Row { objectName: "crt_interval"; y: 20 }
                // The marker over the row, from 0 to its maximum.
                Item {
                    objectName: "Slider"
                    property real value: 0
                    property real maximum: 720
                    anchors.fill: parent

                    Rectangle {
                        objectName: "marker"
                        x: (parent.maximum > 0 ? parent.value / parent.maximum : 0) * (parent.width - width)
                        width: 6
                        height: parent.height
                        radius: 3
                        color: Theme.text
                        border { color: Theme.well; width: 1 }
                    }
                }
            }
            Button {
                objectName: "gather"
                labelName: "text"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 440
                width: 320
                height: 80
                primary: true
                size: Theme.large
            }
            ModalArea { anchors.fill: parent }
        }
        // The time left, at the foot of the game's box.
        Label {
            objectName: "info_time"
            anchors { horizontalCenter: board.horizontalCenter; bottom: board.bottom; bottomMargin: 24 }
            size: Theme.large
            color: Theme.goldBright
        }
    }
}
