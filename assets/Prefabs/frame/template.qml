import QtQuick
import Yunxu.Platform

// The ornate tile of a top quality, laid over the plain frame that holds it.
Picture {
    property string picture

    source: picture
    stretch: true
    anchors.fill: parent
}
