import QtQuick
import Yunxu

Item {
    id: toasts

    // The part of the screen that the open modal boxes take, from the top of the highest to the bottom of the
    // lowest; empty (top past bottom) while none is open.
    readonly property real boxesTop: OpenBoxes.shown.reduce((top, area) => Math.min(top, area.onStage.y), height)
    readonly property real boxesBottom: OpenBoxes.shown.reduce((bottom, area) => Math.max(bottom, area.onStage.y + area.onStage.height), 0)
    readonly property bool boxOpen: boxesTop < boxesBottom
    readonly property int gap: 12
    // Beside a box, the lane takes the room above it when the lines fit there, else the room below when they fit
    // there, else the larger of the two; the newest line stays next to the box.
    readonly property real roomAbove: boxesTop - gap
    readonly property real roomBelow: height - boxesBottom - gap
    readonly property bool above: roomAbove >= container.height || roomAbove >= roomBelow && roomBelow < container.height

    objectName: "Alert_Dec"
    anchors.fill: parent
    Node.components: "Alert_Dec"
    Component.onCompleted: OpenBoxes.stage = toasts

    Item {
        id: lane

        y: !toasts.boxOpen || toasts.above ? 0 : toasts.boxesBottom + toasts.gap
        width: parent.width
        height: !toasts.boxOpen ? parent.height : toasts.above ? toasts.roomAbove : toasts.roomBelow
        // A burst too tall for the room beside a box loses its oldest lines there, never covering the box.
        clip: toasts.boxOpen

        // Over a window, the newest line keeps its place in the upper half, below the controls at a window's
        // top, and older ones move up; a burst too tall for that grows down instead, so that no line leaves the
        // screen.
        Column {
            id: container
            objectName: "container"
            y: !toasts.boxOpen ? Math.max(Theme.headerHeight, 480 - height)
               : toasts.above || height > lane.height ? lane.height - height : 0
            width: parent.width
        }
    }
}
