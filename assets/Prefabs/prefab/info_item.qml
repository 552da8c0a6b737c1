import QtQuick
import Yunxu

// A name and its value. It takes one column of the list that it stands in.
Item {
    readonly property int columns: parent?.columns > 0 ? parent.columns : 1

    width: columns > 1 ? 322 : parent?.width ?? 0
    height: Math.max(44, value.height + 8)
    Node.components: "info_item"

    Card { anchors.fill: parent; sunken: true; radius: 6; border.width: 0 }
    Label { id: name; objectName: "base_type"; x: 12; height: parent.height; size: 22; color: Theme.muted }
    Label {
        id: value
        objectName: "base_value"
        anchors { left: name.right; right: parent.right; margins: 12; verticalCenter: parent.verticalCenter }
        size: 22
        horizontalAlignment: Text.AlignRight
        maximumLineCount: 1
        // A row is one line: a break in a value, such as the one between a range's ends, reads as a blank.
        onTextChanged: if (value.text.indexOf("\n") >= 0) value.text = value.text.replace(/ *\n */g, " ")
    }
}
