import QtQuick
import Yunxu

// The shop: five tabs of offers, the player's points, and the buy dialog over them.
Panel {
    title: "商店"
    Node.components: "panel_store"

    ButtonRow { objectName: "store_type"; width: parent.width }

    Card {
        anchors { fill: parent; topMargin: Theme.tapSize + Theme.margin; bottomMargin: 96 }
        sunken: true

        ScrollList {
            objectName: "store_item"
            anchors { fill: parent; margins: 12 }
            columns: 2
            emptyText: "暂无商品"
        }
    }
    Card {
        objectName: "OfflinePoints_Text"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 80

        Label { objectName: "Text"; anchors { fill: parent; leftMargin: 20; rightMargin: 20 } size: Theme.small; color: Theme.goldBright }
    }

    // The dialog's backdrop covers the whole screen; a tap on it closes the dialog.
    Tappable {
        objectName: "but"
        Node.active: false
        anchors { fill: parent; margins: -Theme.margin; topMargin: -(Theme.headerHeight + Theme.margin) }
        yields: false

        Rectangle { anchors.fill: parent; color: Theme.scrim }
    }
    Card {
        objectName: "store_item_buy"
        Node.active: false
        anchors.centerIn: parent
        width: 560
        // Without a limit to tell of, the buttons close up under the field.
        height: quota.text.trim() === "" ? 370 : 470
        radius: 16
        accent: true

        Blocker {}
        Item {
            objectName: "buy_item_Title"
            width: parent.width
            height: 84

            Label { objectName: "Title"; anchors { fill: parent; leftMargin: 24; rightMargin: 24 } centered: true; fit: true; size: 32; color: Theme.goldBright }
        }
        Rectangle { x: 24; y: 84; width: parent.width - 48; height: 1; color: Theme.goldDim }
        Label { x: 40; y: 120; width: 160; height: Theme.tapSize; text: "购买数量" }
        InputField {
            objectName: "inputField"
            x: 200; y: 120
            width: parent.width - 240
            centered: true
            placeholder: "1"
            maximumLength: 16
        }
        Label { id: quota; objectName: "buy_text"; x: 40; y: 204; width: parent.width - 80; height: 100; centered: true; color: Theme.muted }
        Button {
            objectName: "close_buy"
            anchors { left: parent.left; bottom: parent.bottom; margins: 32 }
            width: 220
            height: 72
            text: "取消"
        }
        Button {
            objectName: "buy_btn"
            anchors { right: parent.right; bottom: parent.bottom; margins: 32 }
            width: 220
            height: 72
            primary: true
            text: "购买"
        }
        ModalArea { anchors.fill: parent }
    }
}
