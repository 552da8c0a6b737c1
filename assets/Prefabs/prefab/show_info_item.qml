import QtQuick
import Yunxu

Label {
    width: parent?.width ?? 0
    size: Theme.small
    Node.components: "show_info_item"
}
