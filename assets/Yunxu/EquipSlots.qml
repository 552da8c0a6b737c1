import QtQuick

// The sixteen slots of worn equipment, in two blocks with room for the hero between them. It must stand
// three nodes below its panel, as in "bg_main/bag_equips/slots".
Item {
    id: slots

    property int slotSize: 100
    property int spacing: Theme.gap

    objectName: "slots"
    height: 4 * slotSize + 3 * spacing

    Repeater {
        model: ["武器", "衣服", "头盔", "项链", "护臂", "戒指", "手镯", "扳指",
                "腰带", "靴子", "护符", "灵宝", "勋章", "饰品", "玉佩", "披风"]

        EquipSlot {
            type: modelData
            x: (index < 8 ? 0 : slots.width - 2 * width - slots.spacing) + index % 2 * (width + slots.spacing)
            y: Math.floor(index % 8 / 2) * (height + slots.spacing)
            width: slots.slotSize
            height: slots.slotSize
        }
    }
}
