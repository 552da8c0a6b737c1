import QtQuick
import Yunxu.Platform

// The halo of one element. Code may size, turn and fade it.
Picture {
    property string picture

    source: picture
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width, parent.height) : 0
    height: width
}
