import QtQuick

// A modal box over a dimmed screen, with a title and a "close_button". Its children go below the title.
Item {
    default property alias content: area.data
    property alias title: heading.text
    property alias titleName: heading.objectName
    property alias boxWidth: box.width
    property alias boxHeight: box.height

    width: 720
    height: 1280

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Blocker {}
    Card {
        id: box
        anchors.centerIn: parent
        width: 620
        height: 560
        radius: 16
        accent: true

        Label { id: heading; x: 84; width: parent.width - 168; height: 84; centered: true; fit: true; size: 32; color: Theme.goldBright }
        Rectangle { x: 24; y: 84; width: parent.width - 48; height: 1; color: Theme.goldDim }
        CloseButton { x: parent.width - width - 14; y: 14; width: 56; height: 56 }
        Item { id: area; anchors { fill: parent; margins: 24; topMargin: 102 } }
        ModalArea { anchors.fill: parent }
    }
}
