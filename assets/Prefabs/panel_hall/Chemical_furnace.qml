import QtQuick
import Yunxu
import Yunxu.Platform

// The furnace: the tabs, the recipes or divine items of the chosen one, and the chosen thing with its number
// and the button that makes or breaks it down.
Panel {
    objectName: "Chemical_furnace"
    title: "造化炉"
    Node.components: "Chemical_furnace"

    Item {
        objectName: "synthesis_Items"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: chosen.top; bottomMargin: Theme.margin }

        Item {
            objectName: "Title"
            width: parent.width
            height: Theme.tapSize

            Item {
                objectName: "Scroll View"
                anchors.fill: parent

                Viewport {
                    CellGrid {
                        objectName: "Content"
                        columns: 5
                        cellWidth: (688 - 4 * Theme.gap) / 5
                        cellHeight: Theme.tapSize
                    }
                }
            }
        }
        Card {
            id: well
            anchors { fill: parent; topMargin: Theme.tapSize + Theme.margin }
            sunken: true
        }
        // The furnace, faint, in the room that a short list leaves: a few recipes look meant, not lost.
        Item {
            id: room
            anchors { left: well.left; right: well.right; bottom: well.bottom; bottomMargin: 12 }
            height: well.height - 24 - (grid.children.length > 0 ? grid.height + Theme.margin : 0)
            visible: height >= 240

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: grid.children.length === 0 ? -40 : 0
                width: Math.min(280, parent.height - 40)
                height: width
                source: "ui/hall/Chemical_furnace"
                tint: "#1b2c32"
            }
        }
        Viewport {
            anchors { fill: parent; margins: 12; topMargin: Theme.tapSize + Theme.margin + 12 }
            contentHeight: grid.height

            Grid {
                id: grid
                objectName: "Content"
                x: Math.max(0, Math.floor((parent.width - 6 * 100 - 5 * spacing) / 2))
                columns: 6
                spacing: Theme.gap
            }
        }
        Label {
            anchors { fill: well; topMargin: room.visible ? well.height / 2 + 140 : 0 }
            verticalAlignment: room.visible ? Text.AlignTop : Text.AlignVCenter
            centered: true
            color: Theme.muted
            text: "此处暂无可选之物"
            visible: grid.children.length === 0
        }
    }

    Card {
        id: chosen
        objectName: "material_Items"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 380
        accent: true

        Card {
            x: 24
            y: 24
            width: 100
            height: 100
            sunken: true
            border { color: Theme.goldDim; width: 2 }
        }
        Item {
            objectName: "Title"
            x: 24
            y: 24
            width: 100
            height: 100
        }
        Label {
            objectName: "synthesisinfo"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; leftMargin: 148; rightMargin: 16; topMargin: 20; bottomMargin: 110 }
            verticalAlignment: Text.AlignTop
            lineHeight: 1.15
            fit: true
        }
        Label { x: 24; y: parent.height - 88; height: Theme.tapSize; size: Theme.small; color: Theme.muted; text: "数量" }
        InputField {
            objectName: "InputField"
            x: 84
            y: parent.height - 88
            width: 200
            centered: true
            maximumLength: 8
            placeholder: "1"
        }
        Button {
            objectName: "synthesisButtom"
            labelName: "Text"
            anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
            width: 240
            height: Theme.tapSize
            primary: true
            text: "合成"
        }
    }
}
