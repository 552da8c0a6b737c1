import QtQuick
import Yunxu
import "../panel_smallWorld"

// The small world: its info and rise in level, and the buttons of its views, which open over the info.
Panel {
    title: "小世界"
    Node.components: "panel_smallWorld"

    Item {
        objectName: "bg_main"
        anchors.fill: parent

        Card {
            id: scenery
            width: parent.width
            height: 280
            accent: true
            clip: true

            Picture { anchors { fill: parent; margins: 2 } source: "backdrop/small_world"; stretch: true }
            Label {
                anchors { left: parent.left; bottom: parent.bottom; margins: 18 }
                size: Theme.title
                color: Theme.goldBright
                outlined: true
                text: "界灵之境"
            }
        }
        Card {
            anchors { top: scenery.bottom; topMargin: Theme.gap; bottom: buttons.top; bottomMargin: Theme.margin }
            width: parent.width
            sunken: true

            Item {
                objectName: "Scroll View"
                anchors { fill: parent; margins: 18 }

                Viewport {
                    contentHeight: infoText.height

                    Item {
                        objectName: "base_info"
                        width: parent.width
                        height: infoText.height

                        Label { id: infoText; objectName: "info"; width: parent.width - 8; lineHeight: 1.25 }
                    }
                }
            }
        }
        Column {
            id: buttons
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: Theme.gap

            ButtonRow { objectName: "btn_list"; width: parent.width; height: 72 }
        }
    }

    // The world's ground: the views open over the info, the one opened last in front.
    Item {
        objectName: "small_World"
        anchors.fill: parent
        Node.active: false

        Rectangle { anchors { fill: parent; margins: -Theme.margin } color: Theme.ground }
        Blocker {}

        FarmView { objectName: "show_plant"; Node.active: false }
        PetView { objectName: "hatching_progress"; Node.active: false }
        ExpeditionView { objectName: "Pet_explore"; Node.active: false }
    }
}
