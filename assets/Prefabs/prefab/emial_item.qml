import QtQuick
import Yunxu
import Yunxu.Platform

// A mail of the list: whom it is for and when it came, and a mark once it is received. A tap shows it.
Tappable {
    id: cell

    property bool selected: false

    width: parent ? parent.width : 640
    height: 104
    Node.components: "emial_item"

    Card { anchors.fill: parent; accent: cell.selected; color: cell.selected ? "#1f3238" : Theme.card }
    Picture { x: 20; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60; source: "ui/mail" }
    Label {
        objectName: "info"
        anchors { fill: parent; leftMargin: 100; rightMargin: 150 }
        lineHeight: 1.15
        elide: Text.ElideRight
    }
    Item {
        objectName: "state"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 16 }
        width: 124
        height: 44
        Node.active: false

        Picture { width: 40; height: 40; anchors.verticalCenter: parent.verticalCenter; source: "ui/check" }
        Label { x: 48; height: parent.height; size: Theme.small; color: Theme.jade; text: "已领取" }
    }
}
