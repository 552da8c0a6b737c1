import QtQuick
import Yunxu

// What a material, formula or pill is, how many are held, and the buttons to use it or throw it away.
Card {
    width: 640
    height: 440
    radius: 16
    accent: true
    Node.components: "Show_Material"

    Blocker {}
    Item { objectName: "iocn"; x: 28; y: 28; width: 110; height: 110 }
    Item {
        objectName: "show_name"
        x: 160; y: 28; width: parent.width - 188; height: 110

        Label { objectName: "info"; anchors.fill: parent; size: 32; color: Theme.goldBright }
    }
    Rectangle { x: 24; y: 160; width: parent.width - 48; height: 1; color: Theme.goldDim }
    Item {
        objectName: "base_info"
        x: 32; y: 176; width: parent.width - 64; height: parent.height - y - 110

        Label { objectName: "info"; width: parent.width; lineHeight: 1.15; fontSizeMode: Text.VerticalFit; height: parent.height; verticalAlignment: Text.AlignTop }
    }
    Row {
        objectName: "btn_list"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        spacing: 40

        Button { objectName: "discard"; width: 220; text: "丢弃" }
        Button { objectName: "confirm"; width: 220; text: "使用"; primary: true }
    }
}
