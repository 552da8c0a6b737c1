import QtQuick
import Yunxu

// The feature hall: the features in three groups, laid out by the hall table. Their windows open over it.
Panel {
    // One group: a heading and a grid of tiles that code makes, as high as its tiles.
    component Group: Card {
        property alias heading: caption.text

        width: parent.width
        height: 72 + Math.max(list.contentHeight, 116) + 14

        Label { id: caption; x: 20; y: 8; height: 52; size: Theme.large; color: Theme.goldBright }
        Rectangle { x: 20; y: 60; width: parent.width - 40; height: 1; color: Theme.line }
        ScrollList {
            id: list
            anchors { fill: parent; margins: 12; topMargin: 72 }
            columns: 4
        }
    }

    title: "大厅"
    Node.components: "panel_hall"

    Item {
        objectName: "bg_main"
        anchors.fill: parent

        Column {
            objectName: "panel_list"
            anchors.fill: parent
            spacing: Theme.margin

            Group { objectName: "herolist"; heading: "修炼" }
            Group { objectName: "maplist"; heading: "挑战" }
            Group { objectName: "otainlist"; heading: "福利" }
        }
        // Over the whole hall, as on the main screen; its close button closes the window.
        Rectangle {
            objectName: "offect_list"
            x: -Theme.margin
            y: -Theme.headerHeight - Theme.margin
            width: 720
            height: 1280
            color: Theme.ground
            Node.active: false
            Node.covers: true

            Blocker {}
            CloseButton { x: parent.width - width - Theme.margin; y: 13; z: 1 }
        }
    }
}
