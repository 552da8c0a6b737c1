import QtQuick
import Yunxu
import Yunxu.Platform

// A skill's own effect: its picture in a burst that swells while it plays.
Item {
    property string picture
    property real bodyRadius: 30
    property real element: -1

    width: 120
    height: 120
    Node.components: "RigidBody Skill_Collision"

    Animated {
        id: play
        anchors.fill: parent
        length: 0.6
        Picture { anchors.fill: parent; source: picture; scale: 0.7 + 0.5 * play.phase; opacity: 1 - 0.4 * play.phase }
    }
}
