import QtQuick
import Yunxu
import Yunxu.Platform

// The owned skills of one kind, twelve to a page; the description of the one selected and what to do with it.
Panel {
    title: "技能"
    Node.components: "panel_skill"

    Item {
        objectName: "bg_main"
        anchors.fill: parent

        Item {
            objectName: "skills"
            width: parent.width
            height: Theme.tapSize

            Row { objectName: "btns"; anchors.horizontalCenter: parent.horizontalCenter; spacing: Theme.gap }
        }
        Card {
            objectName: "item_list"
            y: Theme.tapSize + Theme.gap
            width: parent.width
            height: 600
            sunken: true

            CellGrid {
                objectName: "list"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
                columns: 4
                cellWidth: 150
                cellHeight: 150
                spacing: 12
            }
            // An empty page, as every empty list shows it: its picture over its text in the upper part.
            EmptyState {
                y: Math.round(parent.height * 0.22)
                width: parent.width
                visible: page.text === ""
                icon: "ui/panel/panel_skill"
                text: "尚未学会此类技能"
            }
            Button { id: page; objectName: "page_info"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 } width: 260; visible: text !== "" }
        }
        Item {
            objectName: "show_skill"
            y: 690
            width: parent.width
            height: parent.height - y

            Card {
                anchors { fill: parent; bottomMargin: Theme.tapSize + Theme.gap }

                Item {
                    objectName: "bg_info"
                    anchors { fill: parent; margins: 16 }

                    Viewport {
                        contentHeight: description.height
                        Label { id: description; objectName: "base_info"; width: parent.width - 8; lineHeight: 1.2 }
                    }
                }
            }
            Row { objectName: "btn_list"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } spacing: Theme.gap }
        }

        Dialog {
            objectName: "offect_up_skill"
            x: -Theme.margin
            y: -Theme.headerHeight - Theme.margin
            title: "技能上阵"
            boxWidth: 684
            boxHeight: 544
            Node.active: false
            Node.components: "offect_up_skill"

            Label { width: parent.width; height: 36; color: Theme.goldBright; text: "战斗技能" }
            CellGrid { objectName: "attack_skill"; y: 44; columns: 4; cellWidth: 150; cellHeight: 150 }
            Label { y: 220; width: parent.width; height: 36; color: Theme.goldBright; text: "秘笈" }
            CellGrid { objectName: "special_skill"; y: 264; columns: 4; cellWidth: 150; cellHeight: 150 }
        }
        Dialog {
            objectName: "allocation_skill_damage"
            x: -Theme.margin
            y: -Theme.headerHeight - Theme.margin
            title: "分配内力"
            boxHeight: 460
            Node.active: false
            Node.components: "allocation_skill_damage"

            Label { objectName: "base_info"; width: parent.width; height: 80; centered: true }
            Slider { id: force; objectName: "Slider"; y: 110; width: parent.width }
            Label { y: 170; width: parent.width; centered: true; size: Theme.small; color: Theme.muted; text: "内力上限 " + force.maximum }
            Button { objectName: "confirm_btn"; anchors.horizontalCenter: parent.horizontalCenter; y: 220; width: 240; primary: true; text: "确定" }
        }
    }
}
