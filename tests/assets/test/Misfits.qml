import QtQuick
import Yunxu

// Texts that fit and texts that do not, each in an item named for how it reads.
Panel {
    title: "文字"

    Column {
        spacing: Theme.gap

        Card { objectName: "fits"; width: 300; height: 60; Label { anchors.fill: parent; fit: true; text: "刚好放得下" } }
        Card { objectName: "shrinks"; width: 120; height: 40; Label { anchors.fill: parent; fit: true; text: "缩小后放得下" } }
        Card { objectName: "cut"; width: 300; height: 60; Label { anchors.fill: parent; wrapMode: Text.NoWrap; elide: Text.ElideRight; text: "很长很长很长很长很长很长很长很长很长很长" } }
        Card { objectName: "wraps"; width: 120; height: 40; Label { anchors.fill: parent; text: "很长很长很长很长很长很长" } }
        Card { objectName: "runs"; width: 120; height: 40; Label { anchors.fill: parent; wrapMode: Text.NoWrap; text: "很长很长很长很长很长很长" } }
        Card { objectName: "spills"; width: 120; height: 40; Label { width: parent.width; text: "很长很长很长很长很长很长" } }
        Item { objectName: "clipped"; width: 120; height: 16; clip: true; Label { text: "被裁" } }
        Card { objectName: "overhangs"; width: 120; height: 40; Label { anchors.top: parent.bottom; overhangs: true; text: "在下" } }
        Item { width: 1; height: 40 }
        ScrollList {
            objectName: "scrolled"
            width: 300
            height: 60

            Label { width: 280; height: 40; text: "第一行" }
            Label { width: 280; height: 40; text: "第二行" }
            Label { width: 280; height: 40; text: "第三行" }
        }
    }
    Item { objectName: "off"; x: 660; y: 1000; Label { text: "出了界" } }
}
