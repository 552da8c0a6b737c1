import QtQuick
import Yunxu.Platform

// The figure of a class: within_CLASS on the panels, skin_CLASS in battle.
Picture {
    property string picture

    source: picture
    anchors.fill: parent
}
