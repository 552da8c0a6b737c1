import QtQuick
import Yunxu.Platform

// Anything that can be tapped; the root of buttons and of list cells. It gives a little under the finger.
MouseArea {
    id: control

    readonly property bool tappable: true
    property bool yields: true

    scale: yields && pressed && containsMouse ? 0.96 : 1
    onClicked: Host.report(control, "click")
}
