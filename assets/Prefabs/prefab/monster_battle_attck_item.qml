import QtQuick
import Yunxu
import Yunxu.Platform

// A monster in battle: its picture on the ring of its element (or on a ring of its own), its life bar and its
// title of elements, state and rank.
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
    Node.tag: "Moster"
    Node.components: "RigidBody BattleHealth AttackStateMachine Monster monster_battle_attck"

    Item {
        objectName: "Appearance"
        width: 200
        height: 200
        scale: fighter.pose === "Attack" ? 1.08 : 1

        Item { objectName: "tianming_Platform"; anchors.centerIn: parent; width: 200; height: 200 }
        // The ring of a monster that is strong in no element.
        Picture { objectName: "own_ring"; anchors.centerIn: parent; width: 200; height: 200 }
        Picture {
            objectName: "profilePicture"
            anchors.centerIn: parent
            width: 150
            height: 150
        }
    }
    Rectangle {
        objectName: "frame"
        anchors.centerIn: parent
        width: 190
        height: 190
        radius: 95
        color: "transparent"
        border { color: Theme.cinnabar; width: 3 }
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
        restingWidth: 330
        anchors.horizontalCenter: parent.horizontalCenter
        y: -40
    }
}
