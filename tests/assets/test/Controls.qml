import QtQuick
import Yunxu

// One of everything that the platform layer offers.
Panel {
    title: "控件"
    Node.components: "Witness"

    Item { objectName: "sleeper"; Node.active: false; Node.components: "Witness" }
    Picture { objectName: "picture"; x: 560; y: 20; width: 96; height: 96; source: "ui/item_lock" }
    Column {
        spacing: Theme.gap

        Button { objectName: "button"; text: "按钮" }
        Toggle { objectName: "toggle"; text: "开关" }
        Dropdown { objectName: "dropdown" }
        InputField { objectName: "field"; placeholder: "请输入" }
        Slider { objectName: "slider" }
        ScrollList { width: 688; height: 300; columns: 4; emptyText: "空空如也" }
    }
    Item {
        objectName: "field_of_play"
        y: 800
        width: 688
        height: 200
        scale: 0.5
        Node.stage: true

        Item { objectName: "arrow"; property real bodyRadius: 10; property real bodyMass: 2; Node.components: "RigidBody Witness" }
        Item { objectName: "target"; x: 344; y: 100; property real bodyRadius: 30; Node.components: "RigidBody"; Node.tag: "Moster" }
    }
    Animated {
        id: animated
        objectName: "animated"
        states: State { name: "slow"; PropertyChanges { target: animated; length: 2 } }
    }
    Item {
        objectName: "rain"
        Node.active: false
        Node.components: "panl_particle"

        Particles { objectName: "Particle System"; y: 900; width: 688; height: 200; Node.components: "ParticleSystem" }
    }
}
