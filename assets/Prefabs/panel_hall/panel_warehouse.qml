import QtQuick
import Yunxu

// The bag's equipment above the warehouse's. A title offers one more place; a tile opens the card that moves
// its item across.
Rectangle {
    anchors.fill: parent
    color: Theme.ground
    Node.components: "panel_warehouse"

    component Store: Item {
        id: store

        property alias title: heading.text
        property alias titleName: heading.objectName
        property alias quantityName: quantity.objectName

        Button { id: heading; width: 300 }
        Label { id: quantity; x: 316; width: parent.width - x; height: Theme.tapSize; color: Theme.muted }
        Card {
            anchors { fill: parent; topMargin: Theme.tapSize + Theme.gap }
            sunken: true

            ScrollList { objectName: ""; anchors { fill: parent; margins: Theme.gap } columns: 6; emptyText: "空空如也"; emptyIcon: "ui/panel/panel_bag" }
        }
    }

    Blocker {}
    Header { title: "仓库" }
    Column {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.headerHeight + Theme.margin }
        spacing: Theme.margin

        Store {
            objectName: "Equipment"
            width: parent.width
            height: (parent.height - parent.spacing) / 2
            title: "背包  ＋扩容"
            titleName: "Equipment_title"
            quantityName: "Equipment_quantity"
        }
        Store {
            objectName: "Warehouse"
            width: parent.width
            height: (parent.height - parent.spacing) / 2
            title: "仓库  ＋扩容"
            titleName: "Warehouse_title"
            quantityName: "Warehouse_quantity"
        }
    }
    Tappable {
        objectName: "card_mask"
        anchors.fill: parent
        yields: false
        Node.active: false

        Rectangle { anchors.fill: parent; color: Theme.scrim }
    }
}
