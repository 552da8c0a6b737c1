import QtQuick
import Yunxu
import Yunxu.Platform

// An achievement of the book: its stage's title and the progress toward it, and under it a bar of that progress
// with the stage. A reached stage keeps a gold edge until it is claimed; once every stage is claimed the row is
// finished: a full golden bar, a gold medal and the seal 圆满. A tap opens its card.
Tappable {
    id: row

    // Its next stage is reached and waits to be claimed.
    property bool ready: false
    // Every stage is claimed.
    property bool finished: false
    // How full the bar is, from 0 to 1.
    property real fraction: 0

    width: parent ? parent.width : 640
    height: 112
    Node.components: "ach_item"

    Card {
        anchors.fill: parent
        accent: row.ready
        color: row.finished ? "#1f2519" : Theme.card
        border.color: row.ready ? Theme.gold : row.finished ? Theme.goldDim : Theme.line
    }
    // The medal: a faint ring for a stage under way, a bright one for a stage to claim, and a gold coin once every
    // stage is claimed, as in the head of the book.
    Rectangle {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
        radius: 36
        color: row.finished ? Theme.gold : Theme.well
        border.color: row.ready || row.finished ? Theme.goldBright : Theme.line
        border.width: row.ready ? 3 : 2

        Picture {
            anchors.centerIn: parent
            width: 46
            height: 46
            source: "ui/star"
            tint: row.finished ? "#4a3c1c" : row.ready ? "white" : "#808080"
        }
    }
    // A long progress, such as that of the pearls, keeps to one line in a smaller size; only what is longer is
    // cut short.
    Label {
        id: info
        objectName: "info"
        x: 104
        y: 12
        width: parent.width - x - 18
        height: 44
        size: Math.max(Theme.small, Math.min(Theme.body, Math.floor(Theme.body * width / Math.max(1, line.advanceWidth))))
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        color: row.finished ? Theme.goldBright : Theme.text
    }
    TextMetrics { id: line; font.family: Theme.font; font.pixelSize: Theme.body; text: info.text }
    Bar {
        id: bar
        x: 104
        y: 66
        width: parent.width - x - 230
        height: 18
        value: row.fraction
        fill: row.finished ? Theme.gold : row.ready ? Theme.goldBright : Theme.jade
    }
    Label {
        objectName: "stage"
        x: bar.x + bar.width + 12
        y: bar.y - 10
        width: 104
        height: 38
        size: Theme.small
        wrapMode: Text.NoWrap
        color: row.finished ? Theme.gold : Theme.muted
    }
    // What a stage to claim and a finished row say at a glance, at the row's end.
    Label {
        anchors { right: parent.right; rightMargin: 18 }
        y: bar.y - 10
        width: 96
        height: 38
        centered: true
        size: Theme.small
        wrapMode: Text.NoWrap
        color: Theme.goldBright
        text: "可领取"
        visible: row.ready
    }
    Rectangle {
        anchors { right: parent.right; rightMargin: 22 }
        y: bar.y - 12
        width: 88
        height: 42
        radius: 6
        rotation: -8
        color: "#30b9432f"
        border { color: "#d9604a"; width: 2 }
        visible: row.finished

        Label { anchors.fill: parent; centered: true; size: Theme.small; wrapMode: Text.NoWrap; color: "#ff8a70"; text: "圆满"; overhangs: true }
    }
}
