import QtQuick

// A text. Give it a width and it wraps; with `fit` it shrinks instead, but never below Theme.small.
Text {
    property int size: Theme.body
    property bool centered: false
    property bool fit: false
    // A dark edge, for text on top of pictures.
    property bool outlined: false
    property bool onParchment: false
    // It stands beside the button or card that holds it on purpose, such as a count over its button.
    property bool overhangs: false

    function shade(tag) {
        const colors = onParchment ? Theme.parchmentTagColors : Theme.tagColors;
        return colors.hasOwnProperty(tag) ? colors[tag] : tag;
    }

    color: onParchment ? Theme.ink : Theme.text
    font.family: Theme.font
    font.pixelSize: size
    fontSizeMode: fit ? Text.Fit : Text.FixedSize
    minimumPixelSize: Theme.small
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.well
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
