import QtQuick
import Yunxu

// The hero: what it wears around its figure and halo ring, its thirty attributes, and the class picker.
Panel {
    title: "角色"
    Node.components: "panel_hero"

    Item {
        objectName: "bg_main"
        anchors.fill: parent

        Item {
            objectName: "bag_equips"
            width: parent.width
            height: slots.height

            EquipSlots { id: slots; width: parent.width }
            Item {
                objectName: "hero_icon"
                x: 2 * slots.slotSize + slots.spacing + 8
                width: parent.width - 2 * x
                height: parent.height

                Item { objectName: "tianming_Platform"; anchors.centerIn: parent; width: parent.width; height: width }
                Item { objectName: "panel_role_health"; anchors { fill: parent; margins: 28; bottomMargin: 96 } }
                Button { objectName: "open_activation"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 200; text: "切换职业" }
            }
        }
        Card {
            objectName: "base_info"
            anchors { fill: parent; topMargin: slots.height + Theme.margin }

            Label { x: 16; y: 8; height: 44; size: Theme.large; color: Theme.goldBright; text: "属性" }
            ScrollList { anchors { fill: parent; margins: 12; topMargin: 56 } columns: 2; spacing: 8 }
        }

        // The classes to switch to, over everything else.
        Item {
            objectName: "select_hero"
            anchors.fill: parent

            Rectangle { anchors.fill: parent; color: Theme.scrim }
            Blocker {}
            // A box as high as the classes need, over the hero's screen.
            Card {
                id: picker
                anchors.centerIn: parent
                width: parent.width
                height: Math.min(parent.height, Math.max(420, 96 + classes.contentHeight + 32))
                radius: 16
                accent: true

                Label { x: 24; width: parent.width - 48; height: 84; centered: true; size: 32; color: Theme.goldBright; text: "选择职业" }
                Rectangle { x: 24; y: 84; width: parent.width - 48; height: 1; color: Theme.goldDim }
            }
            Button { objectName: "close"; x: picker.x + picker.width - width - 14; y: picker.y + 12; width: Theme.tapSize; text: "×"; size: 34 }
            ScrollList { id: classes; anchors { fill: picker; margins: 24; topMargin: 100 } columns: 3; emptyText: "暂无职业" }

            Item {
                objectName: "show_hero_info"
                anchors.fill: parent

                Rectangle { anchors.fill: parent; color: Theme.scrim }
                Blocker {}
                Card {
                    id: sheet
                    anchors.centerIn: parent
                    width: parent.width - 40
                    height: 900
                    accent: true
                }
                Item {
                    objectName: "hero_name"
                    x: sheet.x + 80
                    y: sheet.y
                    width: sheet.width - 160
                    height: 84

                    Label { objectName: "info"; anchors.fill: parent; centered: true; fit: true; size: 32; color: Theme.goldBright }
                }
                Button { objectName: "close"; x: sheet.x + sheet.width - width - 14; y: sheet.y + 12; width: Theme.tapSize; text: "×"; size: 34 }
                Item {
                    objectName: "Scroll View"
                    x: sheet.x + 28
                    y: sheet.y + 96
                    width: sheet.width - 56
                    height: sheet.height - 200

                    Viewport {
                        contentHeight: values.height
                        Label { id: values; objectName: "info"; width: parent.width - 8; lineHeight: 1.2 }
                    }
                }
                Button { objectName: "crate_btn"; anchors.horizontalCenter: sheet.horizontalCenter; y: sheet.y + sheet.height - height - 24; width: 260; primary: true; text: "切换角色" }
                ModalArea { anchors.fill: sheet }
            }
            ModalArea { anchors.fill: picker }
        }
    }
}
