import QtQuick
import Yunxu

// The bag: what the hero wears around its figure, then the entries of the current tab, the fill counter and
// the two one-key actions.
Panel {
    title: "背包"
    Node.components: "panel_bag"

    Item {
        objectName: "bg_main"
        anchors.fill: parent

        Card {
            objectName: "bag_equips"
            width: parent.width
            height: slots.height + 2 * Theme.gap

            Item {
                objectName: "tianming_Platform"
                anchors.centerIn: parent
                width: 250
                height: 250
            }
            Item {
                objectName: "panel_role_health"
                anchors.centerIn: parent
                width: 210
                height: 210
            }
            EquipSlots {
                id: slots
                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * Theme.gap
            }
        }
        Item {
            objectName: "show_bag"
            anchors { fill: parent; topMargin: slots.height + 3 * Theme.gap }

            ButtonRow { objectName: "btns"; width: parent.width }
            Card {
                anchors { fill: parent; topMargin: Theme.tapSize + Theme.gap; bottomMargin: Theme.tapSize + Theme.gap }
                sunken: true

                ScrollList {
                    anchors { fill: parent; margins: Theme.gap }
                    columns: 6
                    emptyText: "空空如也"; emptyIcon: "ui/panel/panel_bag"
                }
            }
            Row {
                objectName: "function_list"
                anchors.bottom: parent.bottom
                width: parent.width
                height: Theme.tapSize
                spacing: Theme.gap

                Label { objectName: "page_info"; width: parent.width - 2 * (160 + Theme.gap); height: parent.height; color: Theme.muted }
            }
        }
    }
}
