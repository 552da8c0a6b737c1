import QtQuick

// A fighter's title over its figure in battle: as wide as its text, on a shade for the bright parts of the
// field such as the moon. The titles of the fighters on the field make way for one another: where two would
// touch, as when the fighters meet, the field moves them apart by as little as it can (`shift`), and every
// title stays whole on the field. Code writes the text into "info".
Item {
    id: title

    // The fighter it names; the fighter's parent stands on the field.
    property Item owner
    // Its width while the fighter is not on the field.
    property real restingWidth: 300
    readonly property real edge: 8
    readonly property Item field: owner && owner.parent ? owner.parent.parent : null
    readonly property real room: field ? field.width : 0
    readonly property real fieldX: (owner && owner.parent ? owner.parent.x : 0) + (owner ? owner.x : 0) + x
    // How far the field moves it aside from over its fighter, so that it touches no other title. The field
    // works it out from the width the title had when last drawn; a title whose text has just changed stays
    // whole on the field by itself meanwhile.
    property real shift: 0

    width: room > 0 ? Math.min(room - 2 * edge, caption.implicitWidth + 20) : restingWidth
    height: 34
    transform: Translate {
        x: title.room <= 0 ? 0 : Math.max(title.edge - title.fieldX, Math.min(title.shift, title.room - title.edge - title.fieldX - title.width))
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "#a00b1417"
        visible: caption.text !== ""
    }
    Label { id: caption; objectName: "info"; anchors.fill: parent; centered: true; fit: true; wrapMode: Text.NoWrap; size: Theme.small; outlined: true }
}
