import QtQuick
import Yunxu

Panel {
    title: "样例"
    Node.components: "panel_sample"
}
