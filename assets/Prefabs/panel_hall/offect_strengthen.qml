import QtQuick
import Yunxu
import Yunxu.Platform

// Strengthening and synthesis: three tabs, the chosen item with its cost, the action, and the items to choose
// from.
Rectangle {
    id: window

    property bool synthesis: false

    anchors.fill: parent
    color: Theme.ground
    Node.components: "offect_strengthen"

    Blocker {}
    Header { title: "强化" }
    Item {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.headerHeight + Theme.margin }

        ButtonRow { objectName: "btn_list"; width: parent.width }
        Card {
            id: chosen
            y: Theme.tapSize + Theme.gap
            width: parent.width
            height: 330
            accent: true

            // The empty place of the item to work on, until one is chosen below.
            Card {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 30
                width: 100
                height: 100
                radius: 8
                sunken: true
                visible: chosenItems.children.length === 0

                Picture { anchors { fill: parent; margins: 14 } source: "panel_bag/equip_type/武器"; tint: "#4a646c" }
            }
            Row {
                id: chosenItems
                objectName: "icon"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 30
                height: 100
                spacing: 30
            }
            Label {
                objectName: "info"
                x: 24; y: 150; width: parent.width - 48; height: 80
                centered: true
                color: Theme.goldBright
            }
            Button {
                objectName: "btn_strengthen"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
                width: 260
                primary: true
                text: window.synthesis ? "合成" : "强化"
            }
        }
        Card {
            anchors { fill: parent; topMargin: chosen.y + chosen.height + Theme.gap }
            sunken: true

            ScrollList { anchors { fill: parent; margins: Theme.gap } columns: 6; emptyText: "没有可用的装备"; emptyIcon: "ui/hall/offect_strengthen"; roomIcon: "ui/hall/offect_strengthen" }
        }
    }
}
