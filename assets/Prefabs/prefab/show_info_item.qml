import QtQuick
import Yunxu

// A line of the battle log. Each line starts with a space; the rows it wraps onto are indented as far, so that
// they start where its first word does. A line too long for one row breaks at a space, never inside a name, a
// number or a kind of blow.
Item {
    property alias label: given

    width: parent?.width ?? 0
    height: line.height
    Node.components: "show_info_item"

    // The line as code gives it, which the shown line draws with its words held together by an invisible
    // joiner between each two letters: the text that code and the tests read stays as it was given.
    Label { id: given; property string plainText; visible: false }

    Label {
        id: line

        readonly property string plainText: given.plainText

        width: parent.width
        size: Theme.small
        // Set a little closer than the font has it, which a line of forty characters reads no worse for.
        font.letterSpacing: -1
        wrapMode: Text.Wrap
        textFormat: given.textFormat
        // Between letters only: the tags and entities of a line with colours stay whole.
        text: given.text.replace(/(<[^>]*>)|(&[#a-zA-Z0-9]+;|[^\s<&])(?=[^\s<&]|&[#a-zA-Z0-9]+;)/g,
                                 (match, tag, letter) => tag ? tag : letter + "\u2060")
        onLineLaidOut: (row) => {
            if (row.number === 0) return;
            row.x = lead.advanceWidth;
            row.width = width - lead.advanceWidth;
        }

        TextMetrics { id: lead; font: line.font; text: " " }
    }
}
