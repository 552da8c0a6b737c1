import QtQuick
import Yunxu

Button {
    labelName: "info"
    width: 160
    Node.components: "btn_item"
}
