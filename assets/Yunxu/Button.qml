import QtQuick

// A button with a label. `primary` marks the main action of a screen, `selected` the current tab. A button that is
// not `available` stands for an action that cannot be done yet, or is done: it looks spent, yet still answers a
// press, so that it can say why.
Tappable {
    id: button

    property alias text: caption.text
    property alias label: caption
    // The node name of the label, for code that looks it up.
    property alias labelName: caption.objectName
    property alias size: caption.size
    property bool primary: false
    property bool selected: false
    property bool available: true

    implicitWidth: 170
    implicitHeight: Theme.tapSize
    opacity: enabled ? 1 : 0.5

    Rectangle {
        anchors.fill: parent
        radius: 8
        border.color: !button.available ? Theme.line : button.primary || button.selected ? Theme.gold : Theme.goldDim
        gradient: Gradient {
            GradientStop { position: 0; color: !button.available ? "#1c2a2f" : button.primary ? Theme.cinnabar : button.selected ? "#55221a" : "#293f46" }
            GradientStop { position: 1; color: !button.available ? "#131d21" : button.primary ? "#842b1d" : button.selected ? "#2e1512" : "#18282d" }
        }
    }
    Label {
        id: caption
        anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
        centered: true
        fit: true
        color: !button.available ? Theme.muted : button.selected ? "#ff9a84" : Theme.text
    }
}
