import QtQuick
import Yunxu

// The collection book: its pages on the left, the page's entries on the right, and the box of one entry.
Rectangle {
    anchors.fill: parent
    color: Theme.ground
    Node.components: "panel_collect"

    Blocker {}
    Header { title: "图鉴" }
    Item {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.headerHeight + Theme.margin }

        ScrollList { objectName: "Type_but"; contentName: "Type"; width: 180; height: parent.height }
        Card {
            x: 180 + Theme.gap
            width: parent.width - x
            height: parent.height
            sunken: true

            ScrollList { objectName: "collect_Scroll"; contentName: "collect_items"; anchors { fill: parent; margins: Theme.gap } columns: 4; roomIcon: "ui/hall/panel_collect" }
        }
    }
    Tappable {
        objectName: "but"
        anchors.fill: parent
        yields: false
        Node.active: false

        Rectangle { anchors.fill: parent; color: Theme.scrim }
    }
    Card {
        objectName: "collect_info"
        anchors.centerIn: parent
        width: 560
        height: 640
        radius: 16
        accent: true
        Node.active: false

        Blocker {}
        Item {
            objectName: "collect_Title"
            x: 84; width: parent.width - 168; height: 84

            Label { objectName: "Title"; anchors.fill: parent; centered: true; fit: true; size: 32; color: Theme.goldBright }
        }
        Rectangle { x: 24; y: 84; width: parent.width - 48; height: 1; color: Theme.goldDim }
        CloseButton { x: parent.width - width - 14; y: 14; width: 56; height: 56 }
        Item { objectName: "item_image"; anchors.horizontalCenter: parent.horizontalCenter; y: 104; width: 120; height: 120 }
        Item {
            objectName: "collect_info_text"
            x: 40; y: 244; width: parent.width - 80; height: parent.height - y - 110

            Label { objectName: "info_text"; anchors.fill: parent; centered: true; lineHeight: 1.2; verticalAlignment: Text.AlignTop }
        }
        Button {
            objectName: "Put_but"
            labelName: "Item_state"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
            width: 240
            primary: true
        }
        ModalArea { anchors.fill: parent }
    }
}
