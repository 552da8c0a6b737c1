import QtQuick
import Yunxu

// The scene at start-up. Panels join "Canvas" when they are first asked for (Prefabs/panels/).
Rectangle {
    objectName: "Scene"
    width: 720
    height: 1280
    color: Theme.ground

    Item { objectName: "ObjectPoolManager"; Node.components: "ObjectPoolManager" }
    Item { objectName: "AudioManager"; Node.components: "AudioManager" }
    Item { objectName: "Game_Omphalos"; Node.components: "Game_Omphalos" }

    Backdrop { anchors.bottom: parent.bottom }
    Label { y: 300; width: parent.width; centered: true; size: 140; color: Theme.goldBright; text: "云墟" }

    Item {
        objectName: "Canvas"
        anchors.fill: parent
        Node.tag: "MainCanvas"

        // These stay above every panel, whichever was shown last.
        RewardPopup { z: 1 }
        MessageBox { z: 2 }
        Toasts { z: 3 }
        IdleOverlay { z: 4 }
    }
}
