import QtQuick
import Yunxu
import Yunxu.Platform

// The battle: the hero's status at the top, the field with the map's name, the skill bar, the battle log and
// the statistics. It keeps fighting behind other panels.
Rectangle {
    width: 720
    height: 1280
    color: Theme.ground
    Node.components: "panel_fight"
    Node.covers: true

    Blocker {}
    Backdrop { y: 190; height: 600; opacity: 0.95 }

    Item {
        objectName: "panel_role_health"
        width: parent.width
        height: 180
        Node.components: "panel_role_health"

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#182a30" }
                GradientStop { position: 1; color: "#00182a30" }
            }
        }
        Rectangle {
            objectName: "profile_picture"
            x: Theme.margin
            y: 16
            width: 140
            height: 140
            radius: 70
            color: Theme.well
            border { color: Theme.gold; width: 2 }

            Item { objectName: "tianming_Platform"; anchors.centerIn: parent; width: 140; height: 140 }
            // Until the hero's skin is shown, which replaces it.
            Picture { objectName: "placeholder"; anchors { fill: parent; margins: 14 } source: "ui/meditation"; opacity: 0.7 }
        }
        Tappable {
            objectName: "role_name"
            x: 176
            y: 8
            width: 528
            height: 56

            Label { objectName: "info"; anchors.fill: parent; fit: true; size: Theme.large; color: Theme.goldBright }
        }
        Bar { objectName: "panel_Hp"; x: 176; y: 68; width: 528; height: 20; fill: Theme.cinnabar }
        Bar { objectName: "panel_Mp"; x: 176; y: 94; width: 528; height: 20; fill: Theme.azure }
        Bar { objectName: "panel_internalforceMP"; x: 176; y: 120; width: 300; height: 14; fill: Theme.violet }
        Bar { objectName: "panel_EnergyMp"; x: 484; y: 120; width: 220; height: 14; fill: Theme.amber }
        Bar { objectName: "panel_exp"; x: 176; y: 140; width: 528; height: 8; fill: Theme.jade }
        Row {
            objectName: "show_unit"
            x: 176
            y: 150
            spacing: 20

            Item { objectName: "moeny"; width: 250; height: 30; Label { objectName: "info"; anchors.fill: parent; fit: true; size: Theme.small; color: Theme.muted } }
            Item { objectName: "Point"; width: 250; height: 30; Label { objectName: "info"; anchors.fill: parent; fit: true; size: Theme.small; color: Theme.muted } }
        }
    }

    Item {
        objectName: "battle_pos"
        y: 190
        width: parent.width
        height: 560
        Node.stage: true
        Node.components: "FighterTitles"

        Item {
            objectName: "map_name"
            width: parent.width
            height: 100

            Label { objectName: "info"; y: 8; width: parent.width; height: 50; centered: true; fit: true; size: Theme.title - 4; color: Theme.goldBright; outlined: true; text: "尚未出征" }
            Label { objectName: "show_time"; y: 58; width: parent.width; height: 32; centered: true; size: Theme.small; color: Theme.muted; text: "在地图上选一处去历练" }
        }
        // The fighters stand low on the field, leaving room above their titles for three rows of floating
        // numbers below the map's name.
        Item { objectName: "player_pos"; x: 160; y: 426 }
        Item { objectName: "monster_pos"; x: 560; y: 426 }
        Item {
            objectName: "DamageTextPool"
            anchors.fill: parent
            Node.tag: "DamageTextPool"
            Node.components: "DamageTextManager"
        }
    }

    Item {
        id: skillBar
        objectName: "skill_list"
        x: Theme.margin
        y: 760
        width: parent.width - 2 * Theme.margin
        height: 110
        Node.components: "pight_show_skill"

        // The four battle slots and the two of the secret manuals, empty until a skill is placed on them. A
        // manual's cell is wider, for the names of five characters that the manuals have.
        readonly property int manualWidth: 122

        // Empty slots show a faint mark of what goes there; a placed skill's icon covers it.
        Row {
            spacing: 10
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: 4
                Card {
                    width: 96; height: 96; sunken: true; opacity: 0.6
                    Picture { anchors { fill: parent; margins: 24 } source: "panel_fight/slot/技能"; tint: "#4a646c" }
                }
            }
        }
        Row {
            spacing: 10
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            Repeater {
                model: 2
                Card {
                    width: skillBar.manualWidth; height: 96; sunken: true; opacity: 0.6
                    Picture { anchors.centerIn: parent; width: 48; height: 48; source: "panel_fight/slot/秘笈"; tint: "#4a646c" }
                }
            }
        }
        Row { objectName: "attack_skill"; spacing: 10; anchors.verticalCenter: parent.verticalCenter }
        Row {
            objectName: "special_skill"
            spacing: 10
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i) children[i].width = skillBar.manualWidth;
            }
        }
    }

    // The log takes what the statistics leave: their longest line, a ten-digit income, is about 205 wide,
    // and the log's longest line of an ordinary monster, a seven-digit critical skill hit, about 440.
    Card {
        x: 8
        y: 880
        width: 464
        height: 290
        sunken: true

        ScrollList {
            objectName: "info_list"
            anchors { fill: parent; topMargin: 10; bottomMargin: 10; leftMargin: 10; rightMargin: 2 }
            spacing: 2
            followsEnd: true
        }
    }
    Tappable {
        objectName: "Combat_statistics"
        x: 480
        y: 880
        width: 232
        height: 290

        Card { anchors.fill: parent; sunken: true }
        // Set as close as the log, so that the ten-digit income of a long stretch of play stays on its row.
        Label { objectName: "info"; anchors { fill: parent; margins: 10 } size: Theme.small; font.letterSpacing: -1; verticalAlignment: Text.AlignTop; lineHeight: 0.98 }
    }

    Item {
        objectName: "btn_list"
        y: 1188
        width: parent.width
        height: 76

        Button { objectName: "close_btn"; anchors.centerIn: parent; width: 220; text: "返回" }
    }
}
