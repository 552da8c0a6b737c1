import QtQuick
import Yunxu.Platform

// The moonlit mountains behind the title, the main screen and the battle.
Picture {
    source: "backdrop/mountains"
    stretch: true
    implicitWidth: 720
    implicitHeight: 640
}
