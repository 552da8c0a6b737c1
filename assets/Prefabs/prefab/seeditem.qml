import QtQuick
import Yunxu

// A plot of the farm. `state` is "empty", "growing" or "ripe".
Tappable {
    id: plot

    property string state: "empty"

    width: 156
    height: 180
    Node.components: "seed_item"

    Card {
        anchors.fill: parent
        sunken: plot.state === "empty"
        border.color: plot.state === "ripe" ? Theme.goldBright : plot.state === "growing" ? Theme.jade : Theme.line
        border.width: plot.state === "empty" ? 1 : 2
    }
    // The soil the plant stands in, under its picture: a mound, not a bar, so that it never reads as an empty
    // progress bar under a ripe plant.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        width: parent.width - 44
        height: 18
        radius: 9
        color: "#5a4326"
        opacity: 0.7
    }
    Picture { objectName: "icon"; anchors.horizontalCenter: parent.horizontalCenter; y: 18; width: 96; height: 96 }
    Label {
        objectName: "info"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8; bottomMargin: 14 }
        height: 34
        centered: true
        fit: true
        color: plot.state === "ripe" ? Theme.goldBright : plot.state === "growing" ? Theme.text : Theme.muted
    }
}
