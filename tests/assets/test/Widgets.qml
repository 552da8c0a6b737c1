import QtQuick
import Yunxu

// The shared cells and buttons as the feature panels use them.
Panel {
    title: "部件"
    Node.components: "gallery"

    Column {
        width: parent.width
        spacing: Theme.gap

        ScrollList { objectName: "tabs"; width: parent.width; height: 220; columns: 4 }
        CellGrid { objectName: "cells"; columns: 6; cellWidth: 100; cellHeight: 100 }
        ScrollList { objectName: "rows"; width: parent.width; height: 160 }
        Button {
            objectName: "retreat"
            property string select_panel: "Panel_Screensaver"
            text: "闭关"
            Node.components: "Show_Panel_Button"
        }
        Button {
            objectName: "sample"
            property string select_panel: "panel_sample"
            text: "样例"
            Node.components: "Show_Panel_Button"
        }
        Button { objectName: "open_sheet"; text: "详情" }
    }
    Item {
        objectName: "sheet"
        anchors.fill: parent
        Node.active: false
        Node.components: "panel_close"

        Tappable { objectName: "Mask"; anchors.fill: parent }
        Card { anchors.centerIn: parent; width: 400; height: 200; accent: true }
    }
}
