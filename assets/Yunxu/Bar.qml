import QtQuick

// Shows a value between 0 and a maximum.
Rectangle {
    id: bar

    property real value: 0
    property real maximum: 1
    property color fill: Theme.jade
    readonly property real fraction: maximum > 0 ? Math.max(0, Math.min(1, value / maximum)) : 0

    implicitWidth: 300
    implicitHeight: 24
    radius: height / 2
    color: Theme.well
    border.color: Theme.line

    Rectangle {
        x: 2
        y: 2
        width: Math.round((bar.width - 4) * bar.fraction)
        height: bar.height - 4
        radius: height / 2
        color: bar.fill
    }
}
