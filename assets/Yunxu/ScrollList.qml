import QtQuick
import Yunxu.Platform

// A scrolling list or grid. Code puts the entries under "Viewport/Content"; they keep their own sizes, and
// one that wants the whole row says `width: parent.width`.
Item {
    id: list

    default property alias entries: content.data
    property int columns: 1
    property alias spacing: content.spacing
    property alias contentName: content.objectName
    readonly property alias contentHeight: content.height
    // Shown while there are no entries.
    property string emptyText: ""
    // With a picture, the empty text stands under it in the upper part of the list, below any entries shown;
    // and `endText`, when given, closes a list that leaves room below its entries.
    property string emptyIcon: ""
    property string endText: ""
    // A picture for the room below a short list.
    property string roomIcon: ""
    property bool empty: content.children.length === 0
    // Keeps the newest entry in view, as a log does.
    property bool followsEnd: false
    // Following the end, the room left below the newest entry so that the oldest entry shown starts at the top
    // of the view, whole, rather than cut through.
    readonly property real tail: {
        if (!followsEnd) return 0;
        const end = content.height - viewport.height;
        if (end <= 0) return 0;
        for (let i = 0; i < content.children.length; ++i) {
            const entry = content.children[i];
            if (entry.visible && entry.y >= end) return entry.y - end;
        }
        return 0;
    }

    objectName: "Scroll View"

    Viewport {
        id: viewport
        contentHeight: content.height + list.tail
        onContentHeightChanged: if (list.followsEnd && !moving) contentY = Math.max(0, contentHeight - height)

        Grid {
            id: content
            objectName: "Content"
            columns: list.columns
            spacing: Theme.gap
            // A grid of cells is centred; a column of rows takes the width.
            x: list.columns > 1 && children.length > 0 ? Math.max(0, Math.floor((list.width - list.columns * (children[0].width + spacing) + spacing) / 2)) : 0
            width: list.width - x - (list.columns > 1 ? 0 : 6)
        }
    }
    Label { anchors.fill: parent; centered: true; color: Theme.muted; text: list.emptyText; visible: list.empty && list.emptyIcon === "" }
    // A picture, large and faint, in the room that a short list leaves below its entries (and its end text), so
    // that a list of a few entries looks meant rather than unfinished.
    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: list.height - content.height - (ending.visible ? 80 : 24)
        visible: list.roomIcon !== "" && !list.empty && height >= 320

        Picture {
            anchors.centerIn: parent
            width: Math.min(260, parent.height - 60)
            height: width
            source: list.roomIcon
            tint: "#1b2c32"
        }
    }
    EmptyState {
        id: ending

        readonly property bool closing: !list.empty && list.endText !== "" && content.height + 120 < list.height

        y: list.empty ? Math.max(content.height + 48, Math.round(list.height * 0.22)) : content.height + 32
        width: list.width
        visible: list.emptyIcon !== "" && (list.empty || closing)
        icon: list.empty ? list.emptyIcon : ""
        size: list.empty ? Theme.body : Theme.small
        text: list.empty ? list.emptyText : list.endText
    }
}
