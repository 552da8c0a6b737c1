#include "frame/widgets/skill_offect_item.h"

#include "frame/ui/ui_manager.h"

namespace yunxu {

YUNXU_COMPONENT(skill_offect_item);

namespace {

constexpr float rounding = 1e-4f;

}  // namespace

void skill_offect_item::on_attach() {
  info = Find<Text>("info");
  WaitTime = Find<Text>("WaitTime");
  item_icon = Image(node().find("icon") ? node().find("icon") : node());
}

void skill_offect_item::show_icon() {
  const std::string_view folder = data->skill_type == to_int(skill_btn_list::战斗) ? "skill/" : "icon/";
  item_icon.set_sprite(UI_Manager::GetEquipSprite(folder, data->skillname));
}

void skill_offect_item::Data(SkillPtr skill) {
  data = std::move(skill);
  if (!data) return;
  show_icon();
  info.set_text(data->skillname);
}

void skill_offect_item::Refresh() {
  if (!data) return;
  show_icon();
  info.set_text(fmt::format("{}Lv.{}", data->skillname, data->level()));
}

void skill_offect_item::Battle() {
  if (!data) return;
  stop(countdown);
  data->battle_CD = data->skill_cd;
  info.set_text("");
  countdown = start_routine(count_down());
}

Routine skill_offect_item::count_down() {
  // The skill may outlive the icon, the icon never the skill: it holds it.
  const SkillPtr skill = data;
  while (skill->battle_CD > 0) {
    skill->battle_CD -= countdown_step;
    WaitTime.set_text(fmt::format("{:.1f}S", std::max(0.f, skill->battle_CD)));
    // Tenths do not add up exactly in floating point; what is left of them is nothing.
    if (skill->battle_CD <= rounding) skill->battle_CD = 0;
    co_await wait_seconds(countdown_step);
  }
  WaitTime.set_text("");
}

}  // namespace yunxu
