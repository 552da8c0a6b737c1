import QtQuick

// A raised area. `accent` gives it a gold edge, `sunken` makes it a well for lists and fields.
Rectangle {
    property bool accent: false
    property bool sunken: false

    color: sunken ? Theme.well : Theme.card
    radius: Theme.radius
    border.color: accent ? Theme.gold : Theme.line
    border.width: accent ? 2 : 1
}
