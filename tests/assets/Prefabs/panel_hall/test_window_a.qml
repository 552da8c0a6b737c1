import QtQuick
import Yunxu

Card {
    objectName: "test_window_a"
    anchors.fill: parent
    Node.components: "show_info_item"
    Label { anchors.centerIn: parent; text: "窗口甲" }
}
