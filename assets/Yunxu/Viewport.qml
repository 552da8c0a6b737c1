import QtQuick

// The clipped, scrolling part of a list, with its position mark.
Flickable {
    id: viewport

    objectName: "Viewport"
    anchors.fill: parent
    contentWidth: width
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    pixelAligned: true
    onContentHeightChanged: if (!moving) contentY = Math.max(0, Math.min(contentY, contentHeight - height))

    Rectangle {
        parent: viewport
        x: viewport.width - width
        y: viewport.visibleArea.yPosition * viewport.height
        width: 3
        height: viewport.visibleArea.heightRatio * viewport.height
        visible: viewport.contentHeight > viewport.height + 1
        color: Theme.goldDim
    }
}
