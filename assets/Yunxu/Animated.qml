import QtQuick
import Yunxu.Platform

// An item whose looks follow `phase`, which an Animator runs from 0 to 1 on the game's clock.
Item {
    property real phase: 0
    // Seconds. A QML state may change it.
    property real length: 1
    property bool looping: false

    Node.components: "Animator"
}
