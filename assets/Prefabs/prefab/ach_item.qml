import QtQuick
import Yunxu
import Yunxu.Platform

// An achievement of the book: its stage's title and the progress toward it, with a gold edge while a reached stage
// waits to be claimed. A tap opens its card.
Tappable {
    id: row

    // Its next stage is reached and waits to be claimed.
    property bool ready: false

    width: parent ? parent.width : 640
    height: 84
    Node.components: "ach_item"

    Card { anchors.fill: parent; accent: row.ready }
    Picture { x: 18; anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48; source: "ui/star" }
    // A long progress, such as that of the pearls, keeps to one line in a smaller size; only what is longer
    // still wraps.
    Label {
        id: info
        objectName: "info"
        anchors { fill: parent; leftMargin: 84; rightMargin: 20 }
        size: Math.max(Theme.small, Math.min(Theme.body, Math.floor(Theme.body * width / Math.max(1, line.advanceWidth))))
        elide: Text.ElideRight
    }
    TextMetrics { id: line; font.family: Theme.font; font.pixelSize: Theme.body; text: info.text }
}
