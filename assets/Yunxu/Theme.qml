pragma Singleton
import QtQuick

// The game's look: every colour and size that more than one template uses.
QtObject {
    readonly property color ground: "#0e181c"
    readonly property color card: "#16242a"
    readonly property color well: "#0b1417"
    readonly property color line: "#2c444c"
    readonly property color gold: "#c9a557"
    readonly property color goldBright: "#f0d890"
    readonly property color goldDim: "#75683f"
    readonly property color cinnabar: "#b9432f"
    readonly property color jade: "#43a07f"
    readonly property color azure: "#4585cc"
    readonly property color violet: "#9257cf"
    readonly property color amber: "#e0a03c"
    readonly property color text: "#ece4d0"
    readonly property color muted: "#9aaaa8"
    readonly property color scrim: "#c4050a0c"
    readonly property color parchment: "#eadcb8"
    readonly property color ink: "#241c12"

    // By quality, from 1 (普通) to 7 (绝世); 0 is an item without one.
    readonly property var quality: ["#55666b", "#a9b4b8", "#4fb287", "#4a90dd", "#a365e0", "#e8a33d", "#e0523c", "#f7e6a2"]

    // What each colour tag looks like on the dark ground, and on parchment.
    readonly property var tagColors: ({
        red: "#ff7a63", white: "#ece4d0", green: "#6fd6a3", blue: "#72b4f5", purple: "#c79af5",
        yellow: "#f2d264", orange: "#f5a850", black: "#ece4d0", pink: "#f5a0c0", grey: "#8b9a9c"
    })
    readonly property var parchmentTagColors: ({
        red: "#a82814", white: "#4a4234", green: "#1c6a40", blue: "#1d54a0", purple: "#6a2fa0",
        yellow: "#825c00", orange: "#a84f00", black: "#241c12", pink: "#a83566", grey: "#6f6857"
    })

    readonly property string font: "LXGW WenKai"
    readonly property int small: 20
    readonly property int body: 24
    readonly property int large: 28
    readonly property int title: 40

    readonly property int margin: 16
    readonly property int gap: 10
    readonly property int radius: 10
    readonly property int tapSize: 64
    readonly property int headerHeight: 90
}
