import QtQuick
import Yunxu

Item {
    objectName: "Alert_Dec"
    anchors.fill: parent
    Node.components: "Alert_Dec"

    // The newest line keeps its place, and older ones move up.
    Column {
        objectName: "container"
        y: 400 - height
        width: parent.width
    }
}
