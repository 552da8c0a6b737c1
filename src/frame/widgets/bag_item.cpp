/*
 * Draws an item's tile and keeps its quality effect in step. Data redraws every part, while
 * show_effect and set_selected remember their last value and do nothing when it is unchanged.
 */
#include "frame/widgets/bag_item.h"

#include <algorithm>

#include "frame/ui/ui_manager.h"

namespace yunxu {
namespace {

/// Higher qualities wear this frame, and an effect on top of it.
constexpr int finest_frame = to_int(enum_equip_quality_list::传说);
// The highest quality the tile can draw, and so the upper bound of the clamp in Data.
constexpr int finest_quality = to_int(enum_equip_quality_list::绝世);

}  // namespace

YUNXU_COMPONENT(bag_item);

void bag_item::on_attach() {
  item_icon = Find<Image>("icon");
  item_frame = Find<Image>("frame");
  lock_On = Find("icon/lock");
  info = Find<Text>("info");
  receive = Find("receive");
}

void bag_item::Data(ItemPtr item) {
  data = std::move(item);
  if (!data) return;
  const int level = data->strengthen_level();
  // A negative quality is drawn as 0, and one past the finest as the finest.
  const int quality = std::clamp(data->quality(), 0, finest_quality);
  item_icon.set_sprite(UI_Manager::GetEquipSprite(data->Name));
  // Undoes Transparent, since a tile may be reused for another item.
  item_icon.set_alpha(1);
  item_frame.set_sprite(UI_Manager::GetEquipSprite("frame/", std::min(quality, finest_frame)));
  // Zero stands for no effect; a quality above the finest frame selects the effect of its own
  // number.
  show_effect(quality > finest_frame ? quality : 0);
  info.set_text(level == 0 ? "" : fmt::format("+{}", level));
  lock_On.set_active(data->locked());
  receive.set_active(false);
}

void bag_item::set_selected(bool selected) {
  if (selected != std::exchange(selected_, selected)) node().set("selected", selected);
}

void bag_item::show_effect(int quality) {
  // Redrawing a tile at the same effect quality keeps the existing effect node.
  if (quality == std::exchange(effect_quality_, quality)) return;
  effect_.destroy();
  effect_ = quality == 0 ? Node() : Prefab(fmt::format("Prefabs/frame/{}", quality)).instantiate(item_frame);
  // The effect is fitted to the frame it lies on.
  effect_.set_size(item_frame.size());
}

}  // namespace yunxu
