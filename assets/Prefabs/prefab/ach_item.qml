import QtQuick
import Yunxu
import Yunxu.Platform

// An achievement of the book: its stage's title and the progress toward it. A tap opens its card.
Tappable {
    width: parent ? parent.width : 640
    height: 84
    Node.components: "ach_item"

    Card { anchors.fill: parent }
    Picture { x: 18; anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48; source: "ui/star" }
    Label { objectName: "info"; anchors { fill: parent; leftMargin: 84; rightMargin: 20 } elide: Text.ElideRight }
}
