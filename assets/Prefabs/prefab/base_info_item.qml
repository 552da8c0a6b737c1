import QtQuick
import Yunxu

// A toast. It shrinks and fades with `fontSize`, which spares the font a new size in every frame.
Item {
    id: toast

    property real fontSize: 30
    property alias label: line

    width: 720
    height: Math.round((plate.height + 6) * fontSize / 30)
    Node.components: "base_info_item"

    Rectangle {
        id: plate
        anchors.centerIn: parent
        width: Math.ceil(line.contentWidth / 2) * 2 + 56
        height: Math.ceil(line.height / 2) * 2 + 16
        radius: 26
        color: "#f00b1417"
        border.color: Theme.goldDim
        scale: toast.fontSize / 30
        opacity: scale

        Label { id: line; anchors.centerIn: parent; width: 620; centered: true; size: 30; color: Theme.tagColors.red }
    }
}
