import QtQuick
import Yunxu.Platform

// A full screen with a title and a "close_button". Its children go into the area below the header.
Rectangle {
    default property alias content: area.data
    property alias title: heading.text
    // The node name of the title, for code that changes it.
    property alias titleName: heading.objectName

    width: 720
    height: 1280
    color: Theme.ground
    Node.covers: true

    Blocker {}
    Rectangle {
        width: parent.width
        height: Theme.headerHeight
        gradient: Gradient {
            GradientStop { position: 0; color: "#182a30" }
            GradientStop { position: 1; color: Theme.ground }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.goldDim }
        Label {
            id: heading
            anchors.centerIn: parent
            size: Theme.title
            color: Theme.goldBright
            font.letterSpacing: 8
        }
    }
    CloseButton { x: parent.width - width - Theme.margin; y: 13 }
    Item {
        id: area
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.headerHeight + Theme.margin }
    }
}
