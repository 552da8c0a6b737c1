import QtQuick
import Yunxu.Platform

// A full screen with a title and a "close_button". Its children go into the area below the header.
Rectangle {
    default property alias content: area.data
    property alias title: header.title
    // The node name of the title, for code that changes it.
    property alias titleName: header.titleName

    width: 720
    height: 1280
    color: Theme.ground
    Node.covers: true

    Blocker {}
    Header { id: header }
    CloseButton { x: parent.width - width - Theme.margin; y: 13 }
    Item {
        id: area
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.headerHeight + Theme.margin }
    }
}
