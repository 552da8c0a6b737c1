import QtQuick
import Yunxu

// Strengthening and synthesis: three tabs, the chosen item with its cost, the action, and the items to choose
// from.
Rectangle {
    id: window

    property bool synthesis: false

    anchors.fill: parent
    color: Theme.ground
    Node.components: "offect_strengthen"

    Blocker {}
    Label { width: parent.width; height: Theme.headerHeight; centered: true; size: Theme.title; color: Theme.goldBright; font.letterSpacing: 8; text: "强化" }
    Rectangle { y: Theme.headerHeight - 1; width: parent.width; height: 1; color: Theme.goldDim }
    Item {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.headerHeight + Theme.margin }

        ButtonRow { objectName: "btn_list"; width: parent.width }
        Card {
            id: chosen
            y: Theme.tapSize + Theme.gap
            width: parent.width
            height: 330
            accent: true

            Row {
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

            ScrollList { anchors { fill: parent; margins: Theme.gap } columns: 6; emptyText: "没有可用的装备" }
        }
    }
}
