pragma Singleton
import QtQuick

// The modal boxes on screen, each by its ModalArea, so that the toasts keep clear of them.
QtObject {
    // The item that the areas are measured in: the toasts' layer, which covers the canvas.
    property Item stage: null
    property var shown: []

    function note(area, open) {
        const others = shown.filter(other => other !== area)
        if (open) others.push(area)
        if (others.length !== shown.length || open && shown.indexOf(area) < 0) shown = others
    }
}
