import QtQuick
import Yunxu

Item {
    objectName: "Alert_Dec"
    anchors.fill: parent
    Node.components: "Alert_Dec"

    // The newest line keeps its place, and older ones move up; a burst too tall for that grows down instead,
    // so that no line leaves the screen.
    Column {
        objectName: "container"
        y: Math.max(Theme.headerHeight, 400 - height)
        width: parent.width
    }
}
