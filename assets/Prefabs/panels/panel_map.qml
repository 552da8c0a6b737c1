import QtQuick
import Yunxu
import Yunxu.Platform

// The world map: a drawn land that scrolls, with a place for each map that the hero's level reaches, a list
// of the maps, and a box with the chosen map.
Panel {
    id: panel

    // A place on the map. Code puts its button on it.
    component MapMarker: Item {
        property real index

        width: 200
        height: 96
        Node.components: "map_pos_item"

        Rectangle { anchors.centerIn: parent; width: 22; height: 22; radius: 11; color: Theme.gold; opacity: 0.5 }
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
                objectName: "bg_map"
                width: land.width - 6
                height: 2600

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#2b2433" }
                        GradientStop { position: 0.35; color: "#1d3138" }
                        GradientStop { position: 0.7; color: "#1c3a33" }
                        GradientStop { position: 1; color: "#24342a" }
                    }
                }
                // Rivers and hills: decoration only.
                Rectangle { x: 40; y: 1900; width: 600; height: 26; radius: 13; rotation: -8; color: "#33587a"; opacity: 0.6 }
                Rectangle { x: 90; y: 980; width: 560; height: 22; radius: 11; rotation: 10; color: "#33587a"; opacity: 0.5 }
                Repeater {
                    model: [[30, 2380], [520, 2200], [40, 1650], [560, 1400], [20, 1120], [540, 820], [60, 520], [500, 260], [250, 60]]
                    Picture { x: modelData[0]; y: modelData[1]; width: 150; height: 150; opacity: 0.55; source: index % 2 ? "ui/battle/forest" : "ui/battle/mountains" }
                }
                Repeater {
                    model: [[526, 2454], [542, 2427], [530, 2374], [501, 2347], [418, 2294], [364, 2267], [267, 2214], [224, 2187], [179, 2134], [177, 2107], [214, 2054], [254, 2027], [349, 1974], [403, 1947], [491, 1894], [523, 1867], [544, 1814], [532, 1787], [472, 1734], [424, 1707], [324, 1654], [273, 1627], [200, 1574], [181, 1547], [185, 1494], [211, 1467], [289, 1414], [342, 1387], [441, 1334], [486, 1307], [538, 1254], [544, 1227], [514, 1174], [477, 1147], [385, 1094], [331, 1067], [239, 1014], [204, 987], [176, 934], [184, 907], [237, 854], [283, 827], [383, 774], [435, 747], [512, 694], [536, 667], [539, 614], [517, 587], [443, 534], [392, 507], [291, 454], [245, 427], [186, 374], [176, 347], [199, 294], [233, 267], [321, 214], [376, 187], [470, 134], [508, 107]]
                    Rectangle { x: modelData[0] - 5; y: modelData[1] - 5; width: 10; height: 10; radius: 5; color: Theme.goldDim }
                }
            MapMarker { objectName: "map_1"; index: 1; x: 510 - width / 2; y: 2480 - height / 2 }
            MapMarker { objectName: "map_2"; index: 2; x: 558 - width / 2; y: 2400 - height / 2 }
            MapMarker { objectName: "map_3"; index: 3; x: 472 - width / 2; y: 2320 - height / 2 }
            MapMarker { objectName: "map_4"; index: 4; x: 309 - width / 2; y: 2240 - height / 2 }
            MapMarker { objectName: "map_5"; index: 5; x: 181 - width / 2; y: 2160 - height / 2 }
            MapMarker { objectName: "map_6"; index: 6; x: 175 - width / 2; y: 2080 - height / 2 }
            MapMarker { objectName: "map_7"; index: 7; x: 295 - width / 2; y: 2000 - height / 2 }
            MapMarker { objectName: "map_8"; index: 8; x: 459 - width / 2; y: 1920 - height / 2 }
            MapMarker { objectName: "map_9"; index: 9; x: 556 - width / 2; y: 1840 - height / 2 }
            MapMarker { objectName: "map_10"; index: 10; x: 520 - width / 2; y: 1760 - height / 2 }
            MapMarker { objectName: "map_11"; index: 11; x: 375 - width / 2; y: 1680 - height / 2 }
            MapMarker { objectName: "map_12"; index: 12; x: 220 - width / 2; y: 1600 - height / 2 }
            MapMarker { objectName: "map_13"; index: 13; x: 160 - width / 2; y: 1520 - height / 2 }
            MapMarker { objectName: "map_14"; index: 14; x: 236 - width / 2; y: 1440 - height / 2 }
            MapMarker { objectName: "map_15"; index: 15; x: 397 - width / 2; y: 1360 - height / 2 }
            MapMarker { objectName: "map_16"; index: 16; x: 532 - width / 2; y: 1280 - height / 2 }
            MapMarker { objectName: "map_17"; index: 17; x: 550 - width / 2; y: 1200 - height / 2 }
            MapMarker { objectName: "map_18"; index: 18; x: 439 - width / 2; y: 1120 - height / 2 }
            MapMarker { objectName: "map_19"; index: 19; x: 274 - width / 2; y: 1040 - height / 2 }
            MapMarker { objectName: "map_20"; index: 20; x: 168 - width / 2; y: 960 - height / 2 }
            MapMarker { objectName: "map_21"; index: 21; x: 192 - width / 2; y: 880 - height / 2 }
            MapMarker { objectName: "map_22"; index: 22; x: 330 - width / 2; y: 800 - height / 2 }
            MapMarker { objectName: "map_23"; index: 23; x: 489 - width / 2; y: 720 - height / 2 }
            MapMarker { objectName: "map_24"; index: 24; x: 560 - width / 2; y: 640 - height / 2 }
            MapMarker { objectName: "map_25"; index: 25; x: 495 - width / 2; y: 560 - height / 2 }
            MapMarker { objectName: "map_26"; index: 26; x: 338 - width / 2; y: 480 - height / 2 }
            MapMarker { objectName: "map_27"; index: 27; x: 196 - width / 2; y: 400 - height / 2 }
            MapMarker { objectName: "map_28"; index: 28; x: 166 - width / 2; y: 320 - height / 2 }
            MapMarker { objectName: "map_29"; index: 29; x: 267 - width / 2; y: 240 - height / 2 }
            MapMarker { objectName: "map_30"; index: 30; x: 432 - width / 2; y: 160 - height / 2 }
            MapMarker { objectName: "map_31"; index: 31; x: 548 - width / 2; y: 80 - height / 2 }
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
