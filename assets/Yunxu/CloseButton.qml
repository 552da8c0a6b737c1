import QtQuick

Button {
    objectName: "close_button"
    width: Theme.tapSize
    text: "×"
    size: 34
}
