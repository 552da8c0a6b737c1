import QtQuick
import Yunxu
import Yunxu.Platform

// An artifact's tile: its icon over its name and level. It stays dim until it is activated.
Tappable {
    id: tile

    property bool activated: false

    width: 210
    height: 190
    Node.components: "artifact_item"

    Card { anchors.fill: parent; accent: tile.activated }
    Picture { objectName: "icon"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 } width: 100; height: 100; opacity: tile.activated ? 1 : 0.45 }
    Label { objectName: "info"; x: 6; y: parent.height - 66; width: parent.width - 12; height: 60; centered: true; fit: true; size: 22; color: tile.activated ? Theme.goldBright : Theme.muted }
}
