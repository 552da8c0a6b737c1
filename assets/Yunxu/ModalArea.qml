import QtQuick

// Marks the area of a modal box, such as its card: while it shows, the toasts stand beside it, never on it.
Item {
    id: area

    // Where it is on the canvas, measured once the layout has settled.
    property rect onStage

    function measure() {
        if (!OpenBoxes.stage) return
        const corner = mapToItem(OpenBoxes.stage, 0, 0)
        onStage = Qt.rect(corner.x, corner.y, width, height)
    }

    objectName: "modal_box"
    onVisibleChanged: {
        Qt.callLater(measure)
        OpenBoxes.note(area, visible)
    }
    onWidthChanged: Qt.callLater(measure)
    onHeightChanged: Qt.callLater(measure)
    onYChanged: Qt.callLater(measure)
    Component.onCompleted: {
        Qt.callLater(measure)
        if (visible) OpenBoxes.note(area, true)
    }
    Component.onDestruction: OpenBoxes.note(area, false)
}
