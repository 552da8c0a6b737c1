/*
 * Runs the worn-equipment slots: each registers with its panel on creation, and WornSlots later
 * fills or empties them from the worn items.
 */
#include "frame/widgets/show_equip_item.h"

#include "data/records/sum_save.h"

namespace yunxu {
namespace {

constexpr int levels_to_panel = 4;

}  // namespace

YUNXU_COMPONENT(show_equip_item);

void show_equip_item::on_create() {
  // Must come before the registration below, because WornSlots::add files the slot under its type.
  type = parse_enum<EquipTypeList>(node().text("type"));
  Image(node()).set_sprite(Resources::sprite("panel_bag/equip_type/" + enum_name(type)));
  node().call_ancestor(levels_to_panel, "Instance_Pos", Ref<show_equip_item>(this));
}

void show_equip_item::Init() {
  data = nullptr;
  // The tile goes with the node's children, so the reference is dropped and the next Data builds a
  // new one.
  tile_ = nullptr;
  ClearObject(node());
  node().set("filled", false);
}

void show_equip_item::Data(ItemPtr item) {
  data = std::move(item);
  if (!data) return;
  // A filled slot keeps its tile and tap handler and only changes the item shown.
  if (!tile_) {
    tile_ = Prefab("Prefabs/prefab/bag_item").instantiate<bag_item>(node());
    tile_->node().set_size(node().size());
    on_click(tile_->node(), [this] { ShowEquip(tile_); });
  }
  tile_->Data(data);
  node().set("filled", true);
}

void show_equip_item::ShowEquip(const Ref<bag_item>& tile) {
  node().call_ancestor(levels_to_panel, "Select_Equip", tile);
}

void WornSlots::redraw() const {
  for (const auto& [type, slot] : slots_) {
    // A slot shows the first worn item whose StdMode equals the name of its kind.
    const ItemPtr* worn = ArrayHelper::FindBy(SumSave::crt_euqip, &Bag_Base_VO::StdMode, enum_name(type));
    worn ? slot->Data(*worn) : slot->Init();
  }
}

}  // namespace yunxu
