import QtQuick
import Yunxu.Platform

// Lets the player drag a value between 0 and a maximum.
MouseArea {
    id: slider

    readonly property string control: "slider"
    readonly property real margin: 20
    property real value: 0
    property real maximum: 1
    property bool wholeNumbers: true

    function dragTo(x) {
        const exact = maximum * Math.max(0, Math.min(1, (x - margin) / (width - 2 * margin)));
        const chosen = wholeNumbers ? Math.round(exact) : exact;
        if (chosen === value)
            return;
        value = chosen;
        Host.report(slider, "change");
    }

    implicitWidth: 400
    implicitHeight: 56
    preventStealing: true
    onPressed: mouse => dragTo(mouse.x)
    onPositionChanged: mouse => dragTo(mouse.x)

    Bar {
        id: track
        anchors.centerIn: parent
        width: slider.width - 2 * slider.margin
        height: 16
        value: slider.value
        maximum: slider.maximum
        fill: Theme.gold
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: slider.margin + track.width * track.fraction - width / 2
        width: 36
        height: 36
        radius: 18
        color: slider.pressed ? Theme.text : Theme.goldBright
        border { color: Theme.goldDim; width: 3 }
    }
}
