import QtQuick
import Yunxu

// A line of the battle log. Each line starts with a space; the rows it wraps onto are indented as far, so that
// they start where its first word does. A line too long for one row breaks at a space, never inside a name, a
// number or a kind of blow.
Item {
    property alias label: line

    width: parent?.width ?? 0
    height: line.height
    Node.components: "show_info_item"

    Label {
        id: line

        // The words are joined by an invisible joiner for the drawing only: the line's own text, which code and
        // the tests read, stays as it was given.
        readonly property string joiner: "\u2060"

        function joined(text) {
            // Tags and entities of the styled text stay whole.
            return text.replace(/(<[^>]*>|&[#a-zA-Z0-9]+;|[^\s<&])(?=\S)/g, "$1" + joiner)
        }

        width: parent.width
        size: Theme.small
        // Set a little closer than the font has it, which a line of forty characters reads no worse for.
        font.letterSpacing: -1
        wrapMode: Text.WordWrap
        onTextChanged: if (text.indexOf(joiner) < 0) text = joined(text)
        onLineLaidOut: (row) => {
            if (row.number === 0) return;
            row.x = lead.advanceWidth;
            row.width = width - lead.advanceWidth;
        }

        // A styled line, one with colours, starts with the space written as an entity.
        TextMetrics { id: lead; font: line.font; text: /^( |&nbsp;)/.test(line.text) ? " " : "" }
    }
}
