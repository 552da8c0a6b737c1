import QtQuick

// A fighter's title over its figure in battle: as wide as its text, on a shade for the bright parts of the
// field such as the moon, and drawn shifted to stay whole on the field when the fighter stands near its side.
// The longest titles shrink to the field's width. Code writes the text into "info".
Item {
    id: title

    // The fighter it names; the fighter's parent stands on the field.
    property Item owner
    // Its width while the fighter is not on the field.
    property real restingWidth: 300
    readonly property real edge: 8
    readonly property real room: owner && owner.parent && owner.parent.parent ? owner.parent.parent.width : 0
    readonly property real fieldX: (owner && owner.parent ? owner.parent.x : 0) + (owner ? owner.x : 0) + x

    width: room > 0 ? Math.min(room - 2 * edge, Math.max(190, caption.implicitWidth + 8)) : restingWidth
    height: 34
    transform: Translate { x: title.room <= 0 ? 0 : Math.max(title.edge - title.fieldX, Math.min(0, title.room - title.edge - title.fieldX - title.width)) }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, caption.contentWidth + 20)
        height: parent.height
        radius: height / 2
        color: "#a00b1417"
        visible: caption.text !== ""
    }
    Label { id: caption; objectName: "info"; anchors.fill: parent; centered: true; fit: true; wrapMode: Text.NoWrap; size: Theme.small; outlined: true }
}
