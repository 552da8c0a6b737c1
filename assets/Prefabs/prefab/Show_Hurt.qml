import QtQuick
import Yunxu

Label {
    property real fontSize: 30

    size: 30
    scale: fontSize / 30
    outlined: true
    Node.components: "Show_Hurt"
}
