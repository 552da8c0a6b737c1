import QtQuick
import Yunxu
import Yunxu.Platform

// The world map: a drawn land that scrolls, with a place for each map that the hero's level reaches, a list
// of the maps, and a box with the chosen map.
Panel {
    id: panel

    // A place on the map, centred on its point of the road. Code puts its button on it; until then a waymark
    // shows where the road leads. The map's picture is drawn from these points, so it follows them when they move.
    component MapMarker: Item {
        property real index
        property point place

        x: place.x - width / 2
        y: place.y - height / 2
        width: 160
        height: Theme.tapSize
        Node.components: "map_pos_item"

        Rectangle {
            anchors.centerIn: parent
            width: 26
            height: 26
            radius: 13
            color: Theme.well
            border { color: Theme.goldDim; width: 3 }
            Rectangle { anchors.centerIn: parent; width: 8; height: 8; radius: 4; color: Theme.goldDim }
        }
    }

    title: "世界地图"
    Node.components: "panel_map"

    Item {
        objectName: "bg_main"
        anchors.fill: parent

        ScrollList {
            id: land
            width: parent.width
            height: parent.height - 96

            Item {
                id: painted

                // The land is painted in bands, from the heavens at the top down to the first village; each band
                // is a picture of its own, reaching a little into the band above, and drawn only near the view.
                readonly property var bands: [0, 560, 960, 1360, 1760, 2160, 2560, 2960, 3360]
                readonly property int reach: 120
                readonly property int fade: 60
                // How far the view has scrolled down the land, and how far it sees.
                readonly property real seenFrom: parent && parent.parent ? -parent.parent.y : 0
                readonly property real seenTo: seenFrom + land.height

                objectName: "bg_map"
                width: 682
                height: bands[bands.length - 1]

                Repeater {
                    model: painted.bands.length - 1

                    Picture {
                        readonly property real upper: Math.max(0, painted.bands[index] - painted.reach)
                        readonly property real lower: Math.min(painted.height, painted.bands[index + 1] + painted.fade)

                        y: upper
                        width: painted.width
                        height: lower - upper
                        stretch: true
                        source: "backdrop/world_map/" + index
                        visible: lower > painted.seenFrom - 200 && upper < painted.seenTo + 200
                    }
                }
                MapMarker { objectName: "map_1"; index: 1; place: Qt.point(300, 3230) }
                MapMarker { objectName: "map_2"; index: 2; place: Qt.point(520, 3130) }
                MapMarker { objectName: "map_3"; index: 3; place: Qt.point(320, 3030) }
                MapMarker { objectName: "map_4"; index: 4; place: Qt.point(130, 2930) }
                MapMarker { objectName: "map_5"; index: 5; place: Qt.point(300, 2830) }
                MapMarker { objectName: "map_6"; index: 6; place: Qt.point(500, 2730) }
                MapMarker { objectName: "map_7"; index: 7; place: Qt.point(300, 2630) }
                MapMarker { objectName: "map_8"; index: 8; place: Qt.point(120, 2530) }
                MapMarker { objectName: "map_9"; index: 9; place: Qt.point(310, 2430) }
                MapMarker { objectName: "map_10"; index: 10; place: Qt.point(530, 2330) }
                MapMarker { objectName: "map_11"; index: 11; place: Qt.point(340, 2230) }
                MapMarker { objectName: "map_12"; index: 12; place: Qt.point(140, 2130) }
                MapMarker { objectName: "map_13"; index: 13; place: Qt.point(330, 2030) }
                MapMarker { objectName: "map_14"; index: 14; place: Qt.point(540, 1930) }
                MapMarker { objectName: "map_15"; index: 15; place: Qt.point(350, 1830) }
                MapMarker { objectName: "map_16"; index: 16; place: Qt.point(150, 1730) }
                MapMarker { objectName: "map_17"; index: 17; place: Qt.point(320, 1630) }
                MapMarker { objectName: "map_18"; index: 18; place: Qt.point(520, 1530) }
                MapMarker { objectName: "map_19"; index: 19; place: Qt.point(310, 1430) }
                MapMarker { objectName: "map_20"; index: 20; place: Qt.point(120, 1330) }
                MapMarker { objectName: "map_21"; index: 21; place: Qt.point(290, 1230) }
                MapMarker { objectName: "map_22"; index: 22; place: Qt.point(500, 1130) }
                MapMarker { objectName: "map_23"; index: 23; place: Qt.point(300, 1030) }
                MapMarker { objectName: "map_24"; index: 24; place: Qt.point(130, 930) }
                MapMarker { objectName: "map_25"; index: 25; place: Qt.point(320, 830) }
                MapMarker { objectName: "map_26"; index: 26; place: Qt.point(540, 730) }
                MapMarker { objectName: "map_27"; index: 27; place: Qt.point(340, 630) }
                MapMarker { objectName: "map_28"; index: 28; place: Qt.point(150, 530) }
                MapMarker { objectName: "map_29"; index: 29; place: Qt.point(310, 430) }
                MapMarker { objectName: "map_30"; index: 30; place: Qt.point(500, 330) }
                MapMarker { objectName: "map_31"; index: 31; place: Qt.point(341, 230) }
            }
        }
        Button { objectName: "btn_list"; anchors { right: parent.right; bottom: parent.bottom } width: 200; text: "地图列表" }

        Card { anchors.fill: rewardList; anchors.margins: -8; visible: rewardList.visible; accent: true }
        // A map, faint, in the room that a short list leaves.
        Item {
            anchors { left: rewardList.left; right: rewardList.right; bottom: rewardList.bottom }
            height: rewardList.height - rewardList.contentHeight - Theme.margin
            visible: rewardList.visible && height >= 300

            Picture {
                anchors.centerIn: parent
                width: 280
                height: 280
                source: "ui/panel/panel_map"
                tint: "#223238"
                opacity: 0.5
            }
        }
        ScrollList {
            id: rewardList
            objectName: "Reward_map"
            contentName: "maps"
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 4; bottom: parent.bottom; bottomMargin: 100 }
            columns: 2
            Node.active: false
        }

        Dialog {
            objectName: "base_info"
            x: -Theme.margin
            y: -Theme.headerHeight - Theme.margin
            titleName: "map_name"
            boxHeight: 650
            Node.active: false

            Column {
                anchors.fill: parent
                spacing: Theme.gap

                Label { objectName: "need_lv"; width: parent.width }
                Label { objectName: "monster_list"; width: parent.width }
                Label { objectName: "need_Required"; width: parent.width }
                Label { width: parent.width; color: Theme.muted; text: "可能掉落：" }
                Item {
                    objectName: "ProfitList"
                    width: parent.width
                    height: 290
                    ScrollList { anchors.fill: parent; columns: 5 }
                }
                Button { objectName: "enter_map_button"; anchors.horizontalCenter: parent.horizontalCenter; width: 260; primary: true; text: "进入地图" }
            }
        }
    }
}
