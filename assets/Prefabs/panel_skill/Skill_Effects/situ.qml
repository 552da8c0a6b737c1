import QtQuick
import Yunxu
import Yunxu.Platform

// The effect of a skill without art of its own that plays at the enemy: the
// picture of its element.
Item {
    id: effect

    property real bodyRadius: 30
    property real element: -1
    readonly property var elements: ["土", "火", "水", "木", "金"]

    width: 120
    height: 120
    Node.components: "RigidBody Skill_Collision"

    Animated {
        id: play
        anchors.fill: parent
        length: 0.6
        looping: false
        Picture {
            anchors.fill: parent
            source: (effect.element < 0 || effect.element > 4) ? "effect/situ" : "effect/situ_" + effect.elements[effect.element]
            scale: 0.7 + 0.5 * play.phase
        }
    }
}
