import QtQuick
import Yunxu
import Yunxu.Platform

// The achievement book: a button for each group that opens its rows, and the card of the row chosen.
Panel {
    // A group's lines in the head of the book: its name, a bar of its stages claimed, its rows to claim and
    // finished, and while no group is open a medal for each of its achievements, in the order of its rows.
    component GroupStanding: Item {
        id: group

        property real fraction: 0
        property bool ready: false
        property var marks: []
        property bool detailed: false

        width: parent.width
        height: detailed ? 70 + medals.height + 10 : 70

        Label { objectName: "name"; width: 112; height: 34; size: Theme.body; wrapMode: Text.NoWrap; color: Theme.goldBright }
        Bar { x: 116; y: 9; width: parent.width - x - 140; height: 16; value: group.fraction; fill: Theme.gold }
        Label { objectName: "claimed"; anchors.right: parent.right; width: 132; height: 34; size: Theme.small; wrapMode: Text.NoWrap; horizontalAlignment: Text.AlignRight }
        Label { objectName: "rows"; y: 36; width: parent.width; height: 34; size: Theme.small; wrapMode: Text.NoWrap; color: group.ready ? Theme.goldBright : Theme.muted }
        Flow {
            id: medals

            y: 80
            width: parent.width
            spacing: 8
            visible: group.detailed

            Repeater {
                model: group.marks

                // A finished achievement is a gold coin, one with a stage to claim a bright ring, one under way faint.
                Rectangle {
                    readonly property bool finished: modelData === "finished"
                    readonly property bool ready: modelData === "ready"

                    width: 36
                    height: 36
                    radius: 18
                    color: finished ? Theme.gold : Theme.well
                    border { color: finished ? Theme.goldBright : ready ? Theme.goldBright : Theme.line; width: ready ? 3 : 2 }

                    Picture { anchors.centerIn: parent; width: 22; height: 22; source: "ui/star"; tint: parent.finished ? "#4a3c1c" : parent.ready ? "white" : "#707070" }
                }
            }
        }
    }

    title: "成就"
    Node.components: "plant_achievement"

    // The head of the book: how many stages of each group are claimed, how many wait to be claimed, and how many
    // achievements are finished.
    Card {
        id: standing
        objectName: "standing"
        width: parent.width
        height: Math.max(188, groups.height + 40)

        Picture { x: 24; anchors.verticalCenter: parent.verticalCenter; width: 128; height: 128; source: "ui/panel/panel_achieve" }
        Column {
            id: groups
            x: 172
            width: parent.width - x - 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            GroupStanding { objectName: "group_1"; detailed: list.empty }
            GroupStanding { objectName: "group_2"; detailed: list.empty }
        }
    }
    Card {
        anchors { fill: parent; topMargin: standing.height + Theme.gap }
        sunken: true

        ScrollList {
            id: list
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
        // As tall as its lines, up to the screen; a longer text scrolls.
        height: Math.min(parent.height - 40, 100 + body.textHeight + 24 + 112)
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
            id: body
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
