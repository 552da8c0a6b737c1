import QtQuick

// The title band at the top of a full screen: the title in gold over a shade that fades into the ground, and a
// gold line below it.
Rectangle {
    property alias title: heading.text
    // The node name of the title, for code that changes it.
    property alias titleName: heading.objectName

    width: parent?.width ?? 0
    height: Theme.headerHeight
    gradient: Gradient {
        GradientStop { position: 0; color: "#182a30" }
        GradientStop { position: 1; color: Theme.ground }
    }

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.goldDim }
    Label {
        id: heading
        anchors.centerIn: parent
        size: Theme.title
        color: Theme.goldBright
        font.letterSpacing: 8
    }
}
