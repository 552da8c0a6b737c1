import QtQuick

// A text that scrolls when it is long. Code writes it at "Viewport/Text".
Item {
    id: box

    property alias label: body
    property alias text: body.text
    property alias textName: body.objectName
    readonly property alias textHeight: body.height

    objectName: "Scroll View"

    Viewport {
        contentHeight: body.height

        Label { id: body; objectName: "Text"; width: box.width - 8; lineHeight: 1.15 }
    }
}
