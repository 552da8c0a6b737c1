/*
 * Shows an artifact's tile in two steps: Data writes the icon and the unactivated look, so Set has
 * to follow it to show a level.
 */
#include "growth/artifacts/artifact_item.h"

#include "frame/ui/ui_manager.h"

namespace yunxu {

YUNXU_COMPONENT(artifact_item);

void artifact_item::Data(const db_artifact_vo* artifact) {
  data = artifact;
  if (!data) return;
  Find<Image>("icon").set_sprite(UI_Manager::GetEquipSprite("icon/", data->arrifact_name));
  Find<Text>("info").set_text(data->arrifact_name + "(未激活)");
  node().set("activated", false);
}

void artifact_item::Set(int level) {
  // Kept even without an artifact; the detail card reads its level from here.
  base_lv = level;
  if (!data) return;
  Find<Text>("info").set_text(fmt::format("{}Lv.{}", data->arrifact_name, level));
  node().set("activated", level > 0);
}

}  // namespace yunxu
