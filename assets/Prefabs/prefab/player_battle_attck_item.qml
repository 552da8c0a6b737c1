import QtQuick
import Yunxu
import Yunxu.Platform

// The hero in battle: its figure inside the ring of its halos, its life bar and its title. It walks and dashes
// on a rigid body.
Item {
    id: fighter

    property real bodyRadius: 60
    property real bodyDrag: 8
    property real moveImpulse: 24
    property bool facingLeft: true
    property string pose: "Idle"
    // Its title, which the other titles of the field make way for.

    width: 200
    height: 250
    Node.components: "RigidBody BattleHealth AttackStateMachine Player player_battle_attck"

    Item {
        objectName: "Appearance"
        width: 200
        height: 200
        // A step forward while it strikes.
        scale: fighter.pose === "Attack" ? 1.08 : 1

        Item { objectName: "tianming_Platform"; anchors.centerIn: parent; width: 200; height: 200 }
    }
    Rectangle {
        objectName: "frame"
        anchors.centerIn: parent
        width: 190
        height: 190
        radius: 95
        color: "transparent"
        border { color: Theme.gold; width: 3 }
    }
    Bar {
        objectName: "Slider"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 206
        width: 190
        height: 28
        fill: Theme.cinnabar

        Label { objectName: "Hp_text"; anchors.fill: parent; centered: true; size: Theme.small; outlined: true }
    }
    FighterTitle {
        objectName: "base_info"
        owner: fighter
        restingWidth: 300
        anchors.horizontalCenter: parent.horizontalCenter
        y: -40
    }
}
