import QtQuick

// Fills its parent, and keeps taps and the wheel from whatever lies behind it.
MouseArea {
    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true
}
