#include "growth/skills/skill_cell.h"

#include "frame/ui/ui_manager.h"

namespace yunxu {

YUNXU_COMPONENT(skill_cell);

Sprite skill_icon(const base_skill_vo& skill) {
  return UI_Manager::GetEquipSprite(skill.skill_type == to_int(skill_btn_list::战斗) ? "skill/" : "icon/",
                                    skill.skillname);
}

void skill_cell::Data(SkillPtr skill) {
  data = std::move(skill);
  if (!data) return;
  show_icon();
  Find<Text>("info").set_text(data->skillname);
}

void skill_cell::Refresh() {
  if (!data) return;
  show_icon();
  Find<Text>("info").set_text(fmt::format("{}Lv.{}", data->skillname, data->level()));
}

void skill_cell::show_icon() {
  Find<Image>("icon").set_sprite(skill_icon(*data));
  node().set("equipped", data->slot() != 0);
}

}  // namespace yunxu
