import QtQuick
import Yunxu
import Yunxu.Platform

// A daily dungeon: its boss with its element, and today's attempts.
Tappable {
    width: parent?.width ?? 0
    height: 150
    Node.components: "copies_item"

    Card {
        objectName: "bg"
        anchors.fill: parent

        Picture {
            objectName: "icon"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            height: 120

            Label { objectName: "name"; x: 136; y: 66; width: 480; height: 40; fit: true; size: Theme.small; color: Theme.muted }
        }
    }
    Label { objectName: "info"; x: 152; y: 24; width: parent.width - 168; height: 52; fit: true; size: Theme.large; color: Theme.goldBright }
}
