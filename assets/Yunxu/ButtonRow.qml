import QtQuick

// A row whose visible children share its width equally; for tabs and action buttons that code makes.
Row {
    function share() {
        const count = visibleChildren.length;
        for (let i = 0; i < count; ++i) {
            visibleChildren[i].width = Math.floor((width - spacing * (count - 1)) / count);
            visibleChildren[i].height = height;
        }
    }

    height: Theme.tapSize
    spacing: Theme.gap
    onPositioningComplete: share()
    onWidthChanged: share()
}
