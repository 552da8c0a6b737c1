import QtQuick
import Yunxu

// A zone of the server list: its name, and when it opened or how long until it opens.
Button {
    labelName: "info"
    width: parent ? parent.width : 640
    height: 104
    size: Theme.body
    Node.components: "btn_item"
}
