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
        Item { width: 1; height: 50 }
        Item { objectName: "clipped"; width: 120; height: 16; clip: true; Label { text: "被裁" } }
        Card { objectName: "overhangs"; width: 120; height: 40; Label { anchors.top: parent.bottom; overhangs: true; text: "在下" } }
        Item { width: 1; height: 40 }
        // Two texts that run into each other; and texts that meet without being seen to overlap: a count on
        // its parent's text, a text under a card that covers it, and a faint one.
        Item {
            width: 300
            height: 40

            Label { objectName: "first"; text: "甲乙丙丁" }
            Label { objectName: "second"; x: 60; text: "戊己庚辛" }
        }
        Item {
            width: 300
            height: 40

            Label { objectName: "name"; text: "灵狐"; Label { objectName: "count"; x: 30; text: "99" } }
            Label { objectName: "under"; x: 100; text: "被盖住的字" }
            Card { x: 90; width: 200; height: 40; Label { objectName: "over"; anchors.fill: parent; text: "盖在上面" } }
        }
        Item {
            width: 300
            height: 40

            Label { objectName: "plain"; text: "一行字" }
            Label { objectName: "faint"; x: 20; opacity: 0.3; text: "淡淡的字" }
        }
        // Its fourth row, below the fold, runs out of the side of the list.
        ScrollList {
            objectName: "scrolled"
            width: 300
            height: 60

            Label { width: 280; height: 40; text: "第一行" }
            Label { width: 280; height: 40; text: "第二行" }
            Label { width: 280; height: 40; text: "第三行" }
            Item { objectName: "below"; width: 280; height: 40; Label { x: 240; text: "出了列表" } }
        }
    }
    Dropdown { objectName: "choice"; x: 400; y: 240; options: ["甲", "乙", "丙", "丁", "戊", "己"] }
    Item { objectName: "off"; x: 660; y: 1000; Label { text: "出了界" } }
}
