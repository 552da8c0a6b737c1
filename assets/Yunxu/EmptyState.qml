import QtQuick
import Yunxu.Platform

// What an empty list shows: a faint picture over a muted line. Without a picture, the line alone.
Column {
    property string icon: ""
    property alias text: line.text
    property alias size: line.size

    spacing: 16

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 112; height: 112; opacity: 0.4; source: parent.icon; visible: parent.icon !== "" }
    Label { id: line; width: parent.width; centered: true; color: Theme.muted }
}
