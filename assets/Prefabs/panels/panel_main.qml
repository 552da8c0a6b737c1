import QtQuick
import Yunxu
import Yunxu.Platform

// The main screen: the hero's status at the top, the broadcast banner, the hero and the current guide task,
// the feature buttons and the row of panels at the bottom. Feature windows open over it in "offect_list".
Rectangle {
    id: screen

    // A feature of the grid: a picture that code gives it, and a caption.
    component FeatureButton: Tappable {
        property string select_panel
        property alias caption: name.text

        objectName: "btn_" + select_panel

        Card { anchors.fill: parent }
        Picture { id: icon; objectName: "icon"; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 58; height: 58 }
        // Without its picture the caption takes the middle.
        Label { id: name; width: parent.width; y: icon.source == "" ? (parent.height - height) / 2 : parent.height - height - 6; height: 34; centered: true; fit: true }
    }
    // A panel of the bottom row.
    component PanelButton: Tappable {
        property string select_panel
        property alias caption: name.text

        objectName: "btn_" + select_panel
        Node.components: "Show_Panel_Button"

        Picture { id: icon; objectName: "icon"; anchors.horizontalCenter: parent.horizontalCenter; y: 12; width: 60; height: 60 }
        Label { id: name; width: parent.width; y: icon.source == "" ? (parent.height - height) / 2 : parent.height - height - 10; height: 32; centered: true; fit: true; size: icon.source == "" ? Theme.large : Theme.body }
    }
    // An amount of the wallet, on one line up to the widest amount that its text takes ("9999.99万 历练").
    component Amount: Card {
        property alias picture: icon.source

        width: 224
        height: 48
        radius: 24
        color: Theme.well

        Picture { id: icon; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 30; height: 30 }
        Label { objectName: "info"; x: 48; width: parent.width - 58; height: parent.height; fit: true; size: Theme.small + 2 }
    }

    width: 720
    height: 1280
    color: Theme.ground
    Node.components: "panel_Mian"
    Node.covers: true

    Blocker {}
    Backdrop { y: 150; opacity: 0.9 }

    Item {
        objectName: "monitor_info"
        anchors.fill: parent
        Node.components: "monitor_info"

        Rectangle {
            width: parent.width
            height: 214
            gradient: Gradient {
                GradientStop { position: 0; color: "#182a30" }
                GradientStop { position: 1; color: Theme.ground }
            }
        }
        Item {
            objectName: "base_info"
            anchors.fill: parent

            Rectangle {
                objectName: "profile_picture"
                x: Theme.margin
                y: 16
                width: 128
                height: 128
                radius: 64
                color: Theme.well
                border { color: Theme.gold; width: 2 }
                clip: true

                Item { objectName: "tianming_Platform"; anchors.fill: parent }
            }
            Tappable {
                objectName: "role_name"
                x: 160
                y: 22
                width: 380
                height: Theme.tapSize

                Label { objectName: "info"; anchors.fill: parent; fit: true; size: Theme.large + 4; color: Theme.goldBright }
            }
            Bar {
                objectName: "Slider"
                x: 160
                y: 94
                width: 544
                height: 32
                // A deeper jade than other bars, so that the light level text over it reads.
                fill: "#28705a"

                Label { objectName: "exp"; anchors.fill: parent; centered: true; size: Theme.small + 2; font.bold: true; outlined: true; styleColor: "#04100c" }
            }
        }
        // Under the portrait, across the screen.
        Row {
            objectName: "show_unit"
            x: Theme.margin
            y: 154
            spacing: 8

            Amount { objectName: "moeny"; picture: "icon/灵珠" }
            Amount { objectName: "Point"; picture: "icon/历练" }
            Amount { objectName: "diamond"; picture: "icon/魔丸" }
        }
        // The hero in the middle: the figure of the class, in the halos of the destiny platform.
        Item {
            objectName: "hero"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 272
            width: 304
            height: 304

            Item { objectName: "tianming_Platform"; anchors.fill: parent }
            Item { objectName: "figure"; anchors { fill: parent; margins: 30 } }
        }
        Tappable {
            objectName: "base_task"
            x: Theme.margin
            y: 588
            width: parent.width - 2 * Theme.margin
            height: 72

            Card { anchors.fill: parent; accent: true; color: "#1d2d2a" }
            Rectangle {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 64
                height: 40
                radius: 6
                color: Theme.cinnabar
                Label { anchors.fill: parent; centered: true; size: Theme.small; text: "任务" }
            }
            Label { objectName: "task_info"; x: 92; width: parent.width - 108; height: parent.height; fit: true; size: Theme.body + 2 }
        }
    }

    Rectangle {
        objectName: "BayWindow"
        y: 210
        width: parent.width
        height: 52
        color: "#cc0b1417"

        Tappable { objectName: "Button"; anchors.fill: parent }
        Item {
            objectName: "BayWindoText"
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }

            Viewport {
                contentWidth: banner.width
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                interactive: false

                Item {
                    id: banner
                    objectName: "came"
                    width: message.implicitWidth
                    height: parent.height

                    Label { id: message; objectName: "Text"; height: parent.height; wrapMode: Text.NoWrap; size: Theme.small + 2; color: Theme.goldBright }
                }
            }
        }
    }

    Button {
        objectName: "btn_panel_fight"
        property string select_panel: "panel_fight"
        x: parent.width - width - Theme.margin
        y: 500
        width: 190
        primary: true
        text: "返回战斗"
        Node.components: "Show_Panel_Button"
        Node.tag: "close_battle"
    }

    Item {
        objectName: "bg_main"
        x: Theme.margin
        y: 676
        width: parent.width - 2 * Theme.margin
        height: 458

        Item {
            objectName: "feature_list"
            anchors.fill: parent

            Grid {
                objectName: "Content"
                columns: 5
                spacing: 9

                FeatureButton { select_panel: "signIn"; caption: "签到"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "offect_rank"; caption: "排行榜"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "panel_store"; caption: "商店"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "panel_pass"; caption: "通行证"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "Alchemy"; caption: "炼丹"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "offect_strengthen"; caption: "强化"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "offect_Artifact"; caption: "神器"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "panel_achievement"; caption: "成就"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "panel_collect"; caption: "图鉴"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "Daily_copies"; caption: "每日副本"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "offect_emial"; caption: "邮件"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "panel_fatePalace"; caption: "命运殿堂"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "panel_vip"; caption: "荣耀殿堂"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "world_Boss"; caption: "世界Boss"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "Chemical_furnace"; caption: "造化炉"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "panel_warehouse"; caption: "仓库"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "panel_AstrologyPlatform"; caption: "观星台"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "Trial_Tower"; caption: "试炼塔"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "panel_destinyTower"; caption: "天命台"; width: 130; height: 106; Node.components: "show_btn_mian" }
                FeatureButton { select_panel: "panel_setting"; caption: "设置"; width: 130; height: 106; Node.components: "Show_Panel_Button" }
            }
        }
    }

    Rectangle {
        objectName: "menu"
        y: parent.height - height
        width: parent.width
        height: 132
        color: Theme.well

        Rectangle { width: parent.width; height: 1; color: Theme.goldDim }
        Row {
            anchors.fill: parent

            PanelButton { select_panel: "panel_hero"; caption: "角色"; width: 120; height: 132 }
            PanelButton { select_panel: "panel_bag"; caption: "背包"; width: 120; height: 132 }
            PanelButton { select_panel: "panel_skill"; caption: "技能"; width: 120; height: 132 }
            PanelButton { select_panel: "panel_map"; caption: "地图"; width: 120; height: 132 }
            PanelButton { select_panel: "panel_smallWorld"; caption: "小世界"; width: 120; height: 132 }
            PanelButton { select_panel: "panel_hall"; caption: "大厅"; width: 120; height: 132 }
        }
    }

    Rectangle {
        objectName: "offect_list"
        anchors.fill: parent
        color: Theme.ground
        Node.active: false
        Node.covers: true

        Blocker {}
        CloseButton { x: parent.width - width - Theme.margin; y: 13; z: 1 }
    }
}
