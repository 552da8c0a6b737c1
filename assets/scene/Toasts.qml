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
    readonly property real roomAbove: boxesTop - gap
    readonly property real roomBelow: height - boxesBottom - gap
    // Beside a box, the lines take the room above it when they fit there, else the room below when they fit
    // there, else the larger of the two.
    readonly property bool above: roomAbove >= container.height || roomAbove >= roomBelow && roomBelow < container.height
    // As high as the lines that fit whole into that room, counted from the box outwards: above it the newest
    // first, below it the oldest first. Those that do not fit stand beyond the room, away from the box, unseen.
    readonly property real shownHeight: {
        const room = above ? roomAbove : roomBelow
        const lines = container.children
        let total = 0
        for (let i = 0; i < lines.length; ++i) {
            const line = lines[above ? lines.length - 1 - i : i]
            if (!line.visible) continue
            if (total + line.height > room) break
            total += line.height
        }
        return total
    }

    // Its lines lie over whatever the screen shows, on purpose; they keep clear of the open boxes alone.
    readonly property bool overlays: true

    objectName: "Alert_Dec"
    anchors.fill: parent
    Node.components: "Alert_Dec"
    Component.onCompleted: OpenBoxes.stage = toasts

    Item {
        id: lane

        // Beside a box the lines stand next to it, and a burst too tall for the room shows what fits, so that
        // none covers the box.
        y: !toasts.boxOpen ? 0 : toasts.above ? toasts.roomAbove - toasts.shownHeight : toasts.boxesBottom + toasts.gap
        width: parent.width
        height: toasts.boxOpen ? toasts.shownHeight : parent.height
        clip: toasts.boxOpen

        // Over a window, the newest line keeps its place in the upper half, below the controls at a window's
        // top, and older ones move up; a burst too tall for that grows down instead, so that no line leaves the
        // screen.
        Column {
            id: container
            objectName: "container"
            y: !toasts.boxOpen ? Math.max(Theme.headerHeight, 480 - height) : toasts.above ? toasts.shownHeight - height : 0
            width: parent.width
        }
    }
}
