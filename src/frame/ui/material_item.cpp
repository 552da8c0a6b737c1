/*
 * Draws an item cell from either a named count or a seed. Both Init overloads share show_icon, and
 * the image and text handles they write to are found once, on attach.
 */
#include "frame/ui/material_item.h"

#include "frame/ui/ui_manager.h"

namespace yunxu {

YUNXU_COMPONENT(material_item);

void material_item::on_attach() {
  item_icon = Find<Image>("icon");
  base_info = Find<Text>("base_info");
}

void material_item::Init(const NamedCount& material) {
  data = material;
  // Each Init clears the other's field, so the getters never report two things for one cell.
  data_seed = nullptr;
  show_icon(material.first);
  base_info.set_text(FormatNumberToChineseUnit(material.second));
}

void material_item::Init(const SeedPtr& seed) {
  data = {};
  data_seed = seed;
  if (seed) show_icon(seed->name);
  base_info.set_text("1");
}

// Sets the picture and the caption together, so that both belong to the same name.
void material_item::show_icon(const std::string& name) {
  item_icon.set_sprite(UI_Manager::GetEquipSprite(name));
  // A thing without a picture yet shows its name instead.
  node().set("caption", name);
}

void material_item::SetFrame(bool selected) {
  item_icon.set_tint(selected ? Color{} : Color{0.5f, 0.5f, 0.5f});
}

}  // namespace yunxu
