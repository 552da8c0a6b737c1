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

            // The page shown: its name, and for a set how many of its entries the book holds.
            Item {
                id: page

                property bool isSet: false
                property bool complete: false
                property real fraction: 0

                objectName: "page"
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                height: 96

                Picture { y: 2; width: 52; height: 52; source: "ui/hall/panel_collect" }
                Label { objectName: "name"; x: 64; width: parent.width - x - (page.isSet ? 150 : 0); height: 56; size: Theme.title - 8; wrapMode: Text.NoWrap; color: Theme.goldBright }
                Label {
                    objectName: "count"
                    anchors.right: parent.right
                    width: 150
                    height: 56
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.NoWrap
                    color: page.complete ? Theme.tagColors.green : Theme.text
                    visible: page.isSet
                }
                Bar { y: 68; width: parent.width; height: 16; value: page.fraction; fill: page.complete ? Theme.jade : Theme.gold; visible: page.isSet }
                Label { y: 60; width: parent.width; height: 32; size: Theme.small; wrapMode: Text.NoWrap; color: Theme.muted; text: "放入绝世品阶的同名装备即可收集"; visible: !page.isSet }
            }
            Rectangle { x: Theme.margin; y: page.y + page.height + 4; width: parent.width - 2 * Theme.margin; height: 1; color: Theme.goldDim }
            ScrollList {
                objectName: "collect_Scroll"
                contentName: "collect_items"
                anchors { fill: parent; margins: Theme.gap; topMargin: page.y + page.height + 16 }
                columns: 4
            }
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
        // As tall as its lines.
        height: 244 + Math.max(80, info.implicitHeight) + 130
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

            Label { id: info; objectName: "info_text"; anchors.fill: parent; centered: true; lineHeight: 1.2; verticalAlignment: Text.AlignTop }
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
