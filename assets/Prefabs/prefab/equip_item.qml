import QtQuick
import Yunxu

// The card of one item, on parchment: its tile, name and needs, its attributes and set, and a row of buttons
// that code fills.
Rectangle {
    id: card

    property real quality: 0

    width: 340
    height: 1000
    radius: Theme.radius
    color: Theme.parchment
    border { color: Theme.quality[Math.max(0, Math.min(7, quality))]; width: 4 }
    Node.components: "equip_item"

    Blocker {}
    // Shown over a window, it is a box that the toasts keep clear of.
    ModalArea { anchors.fill: parent }
    Rectangle {
        x: 4; y: 4; width: parent.width - 8; height: 132
        radius: Theme.radius - 2
        color: Qt.darker(Theme.parchment, 1.08)
    }
    Item { objectName: "show_icon"; x: 16; y: 18; width: 104; height: 104 }
    Item {
        objectName: "show_name"
        x: 132; y: 14; width: parent.width - 146; height: 36

        Label { objectName: "info"; anchors.fill: parent; fit: true; size: Theme.large; onParchment: true; font.bold: true; wrapMode: Text.NoWrap }
    }
    Label { objectName: "show_base_need"; x: 132; y: 52; width: parent.width - 146; size: Theme.small; lineHeight: 0.95; onParchment: true; color: "#5a4c34" }
    Flickable {
        id: body
        x: 16; y: 148
        width: parent.width - 26
        height: parent.height - y - buttons.height - 28
        contentHeight: sheet.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: sheet
            width: body.width - 6
            spacing: 4

            Item {
                objectName: "show_bg"
                width: parent.width
                height: attributes.height

                Label { id: attributes; objectName: "show_info"; width: parent.width; size: 22; lineHeight: 1.1; onParchment: true }
            }
            Item {
                objectName: "show_suit"
                width: parent.width
                height: set.height
                Node.active: false

                Label { id: set; objectName: "show_info"; width: parent.width; size: 22; lineHeight: 1.1; onParchment: true }
            }
        }
        Rectangle {
            parent: body
            x: body.width - width; y: body.visibleArea.yPosition * body.height
            width: 3; height: body.visibleArea.heightRatio * body.height
            visible: body.contentHeight > body.height + 1
            color: Theme.goldDim
        }
    }
    ButtonRow { id: buttons; objectName: "btn_list"; x: 12; width: parent.width - 24; anchors { bottom: parent.bottom; bottomMargin: 14 } spacing: 8 }
}
