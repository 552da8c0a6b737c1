import QtQuick
import Yunxu

// The role: the hero with its halo ring, its name, its five element strengths and what raises its growth.
Panel {
    title: "角色属性"
    Node.components: "panel_Buff"

    Item {
        objectName: "bg_main"
        anchors.fill: parent

        Card {
            anchors { left: parent.left; right: parent.right }
            height: 400
            accent: true
        }
        Item {
            objectName: "bg"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 380
            height: 380

            Item { objectName: "tianming_Platform"; anchors.fill: parent }
        }
        Label { y: 416; height: Theme.tapSize; size: Theme.large; color: Theme.goldBright; text: "名号" }
        InputField { objectName: "InputField"; x: 90; y: 416; width: parent.width - 90 - 180; maximumLength: 12; placeholder: "输入角色名称" }
        Button { objectName: "confirm"; x: parent.width - width; y: 416; width: 164; primary: true; text: "改名" }

        Label { y: 496; height: 40; size: Theme.large; color: Theme.goldBright; text: "五行" }
        ScrollList {
            objectName: "Five_element_attribute"
            y: 540
            width: parent.width
            height: 104
            columns: 5
        }

        Card {
            y: 660
            width: parent.width
            height: parent.height - y
            sunken: true

            ScrollList {
                objectName: "ScrollView"
                anchors { fill: parent; margins: 16 }

                Label { objectName: "info"; width: parent.width; lineHeight: 1.25 }
            }
        }
    }
}
