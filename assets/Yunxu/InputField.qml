import QtQuick
import Yunxu.Platform

// One line of text, typed with keys or an input method.
Card {
    id: field

    readonly property string control: "field"
    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias validator: input.validator
    property string placeholder: ""
    property bool secret: false
    property bool centered: false

    implicitWidth: 400
    implicitHeight: Theme.tapSize
    sunken: true
    accent: input.activeFocus

    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
        clip: true
        color: Theme.text
        selectionColor: Theme.goldDim
        font { family: Theme.font; pixelSize: Theme.body }
        horizontalAlignment: field.centered ? TextInput.AlignHCenter : TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        maximumLength: 64
        selectByMouse: true
        activeFocusOnTab: true
        onTextEdited: Host.report(field, "change")
        onAccepted: focus = false
        onActiveFocusChanged: if (!activeFocus) Host.report(field, "submit")
        onVisibleChanged: if (!visible) focus = false
    }
    Label {
        anchors.fill: input
        centered: field.centered
        color: Theme.muted
        text: field.placeholder
        visible: input.displayText === "" && !input.inputMethodComposing
    }
}
