import QtQuick
import Yunxu.Platform

Tappable {
    id: toggle

    readonly property string control: "toggle"
    property bool checked: false
    property alias text: caption.text
    property alias label: caption

    implicitWidth: 56 + caption.implicitWidth
    implicitHeight: 56
    onClicked: {
        checked = !checked;
        Host.report(toggle, "change");
    }

    Card {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        radius: 6
        sunken: true
        accent: true

        Picture { anchors { fill: parent; margins: 5 } source: "ui/check"; visible: toggle.checked }
    }
    Label { id: caption; x: 56; height: parent.height }
}
