import QtQuick
import Yunxu
import Yunxu.Platform

// The achievement book: a button for each group that opens its rows, and the card of the row chosen.
Panel {
    title: "成就"
    Node.components: "plant_achievement"

    Card {
        anchors.fill: parent
        sunken: true

        ScrollList {
            objectName: "achievementList"
            anchors { fill: parent; margins: 12 }
            emptyText: "点开一类，查看成就进度"
            emptyIcon: "ui/panel/panel_achieve"
            // Until a group is opened only the group buttons stand in the list.
            empty: {
                void contentHeight;
                for (let i = 0; i < entries.length; ++i)
                    if (entries[i].selected) return false;
                return true;
            }
        }
    }
    // Behind the card, over everything else: a tap outside the card closes it.
    Tappable {
        objectName: "close"
        x: -Theme.margin
        y: -Theme.headerHeight - Theme.margin
        width: 720
        height: 1280
        yields: false
        Node.active: false

        Rectangle { anchors.fill: parent; color: Theme.scrim }
    }
    Card {
        objectName: "show_offect"
        anchors.centerIn: parent
        width: 620
        height: 680
        radius: 16
        accent: true
        Node.active: false

        Blocker {}
        Item {
            objectName: "show_name"
            x: 24
            width: parent.width - 48
            height: 84

            Picture { width: 56; height: 56; anchors.verticalCenter: parent.verticalCenter; source: "ui/panel/panel_achieve" }
            Label { objectName: "info"; x: 72; width: parent.width - 72; height: parent.height; fit: true; size: 32; color: Theme.goldBright }
        }
        Rectangle { x: 24; y: 84; width: parent.width - 48; height: 1; color: Theme.goldDim }
        ScrollText {
            objectName: "base_info"
            anchors { fill: parent; margins: 24; topMargin: 100; bottomMargin: 112 }
        }
        Item {
            objectName: "btn_list"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
            height: 72

            Button { objectName: "close_card"; width: 220; height: parent.height; text: "关闭" }
            Button { objectName: "btn_item"; anchors.right: parent.right; width: 220; height: parent.height; primary: true; text: "领取" }
        }
        ModalArea { anchors.fill: parent }
    }
}
