import QtQuick
import Yunxu
import Yunxu.Platform

// A monster in battle: its picture inside its halos, its life bar and its title of elements, state and rank.
Item {
    id: fighter

    property real bodyRadius: 60
    property real bodyDrag: 8
    property real moveImpulse: 24
    property bool facingLeft: true
    property string pose: "Idle"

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
    // The title is as wide as its text, on a shade, and is drawn shifted to stay whole on the field when the
    // fighter stands near its side; the longest titles shrink to the field's width.
    Item {
        id: title

        readonly property real edge: 8
        readonly property real room: fighter.parent && fighter.parent.parent ? fighter.parent.parent.width : 0
        readonly property real fieldX: (fighter.parent ? fighter.parent.x : 0) + fighter.x + x

        objectName: "base_info"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -40
        width: room > 0 ? Math.min(room - 2 * edge, Math.max(190, caption.implicitWidth + 8)) : 330
        height: 34
        transform: Translate { x: title.room <= 0 ? 0 : Math.max(title.edge - title.fieldX, Math.min(0, title.room - title.edge - title.fieldX - title.width)) }

        // A shade under the text, for the bright parts of the field such as the moon.
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width, caption.contentWidth + 20)
            height: parent.height
            radius: height / 2
            color: "#a00b1417"
            visible: caption.text !== ""
        }
        Label { id: caption; objectName: "info"; anchors.fill: parent; centered: true; fit: true; wrapMode: Text.NoWrap; size: Theme.small; outlined: true }
    }
}
