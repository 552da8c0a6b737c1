/*
 * Lists the owned skills of the chosen tab page by page and runs the actions on the selected one.
 * Show_skill rebuilds the page and selects its first cell; Select_skill then brings the marks,
 * action buttons, description and upgrade price in line with that cell. Equipping and allotting
 * are left to two child panels, and the allotment returns its skill through acceptdata. Upgrading
 * and unequipping happen here, and both save and then select the cell again so that the view
 * follows the data.
 */
#include "growth/skills/panel_skill.h"

#include "data/records/sum_save.h"
#include "frame/ui/alert_dec.h"
#include "frame/widgets/halo_ring.h"
#include "growth/skills/skill_rules.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/owned_texts.h"
#include "rules/rules/prefabs.h"

namespace yunxu {
namespace {

constexpr int per_page = 12;
constexpr int upgrade_task = 1028;
constexpr std::array equip_tasks{1004, 1034, 1049};

// Rounds up: 12 skills fill one page, 13 need two, and none give zero pages.
int pages_for(int count) { return (count + per_page - 1) / per_page; }

}  // namespace

YUNXU_COMPONENT(panel_skill);

void panel_skill::on_attach() {
  // The allotment panel calls this by name, so the string must match the one used there.
  expose("acceptdata", std::function([this](const SkillPtr& skill) { acceptdata(skill); }));
}

void panel_skill::Initialize() {
  base_info = Find<Text>("bg_main/show_skill/bg_info/Viewport/base_info");
  page_info = Find<Text>("bg_main/item_list/page_info");
  list = Find("bg_main/item_list/list");
  offect_skill = Find<offect_up_skill>("bg_main/offect_up_skill");
  allocation = Find<allocation_skill_damage>("bg_main/allocation_skill_damage");
  on_click(page_info, [this] { Page_Change(); });

  const Prefab& button = Battle_Tool::Find_Prefabs("btn_item");
  const Node tab_row = Find("bg_main/skills/btns");
  for (const skill_btn_list kind : enum_values<skill_btn_list>()) {
    const auto tab = button.instantiate<btn_item>(tab_row);
    if (!tab) continue;
    tab->Show(to_int(kind), kind);
    on_click(tab->node(), [this, tab] { Select_Btn(tab); });
    tabs.push_back(tab);
  }
  const Node action_row = Find("bg_main/show_skill/btn_list");
  for (const skill_Offect_btn_list action : enum_values<skill_Offect_btn_list>()) {
    const auto cell = button.instantiate<btn_item>(action_row);
    if (!cell) continue;
    cell->Show(to_int(action), action);
    on_click(cell->node(), [this, action] { Select_Offect_Btn(action); });
    // An action whose button could not be made has no entry, which is why Open_Select_Btn tests
    // the result of its lookup.
    btn_item_dic.add(action, cell);
  }
}

void panel_skill::Show() {
  Base_Mono::Show();
  Show_skill();
}

void panel_skill::Select_Btn(const Ref<btn_item>& tab) {
  select_btn_type = static_cast<skill_btn_list>(tab->index);
  Show_skill();
}

void panel_skill::Show_skill() {
  LearningSkillsTask();
  for (const auto& tab : tabs) tab->Selected(tab->index == to_int(select_btn_type));
  base_info.set_text("请学习技能");
  // The selection is dropped before its cell is destroyed. With none selected, Open_Select_Btn
  // hides all the action buttons, and that is how an empty list stays.
  user_skill = nullptr;
  list.destroy_children();
  Open_Select_Btn();

  const Skills shown = owned_of_kind(select_btn_type);
  // Kept for Page_Change, which needs the count before the list is gathered again.
  crt_skill_number = count_of(shown);
  page_info.set_text(
      shown.empty() ? "" : fmt::format("下一页{} / {}", page_index + 1, pages_for(crt_skill_number)));
  // The last page may be short: with 30 skills, page_index 2 covers 24 to 29.
  const int last = std::min(crt_skill_number, page_index * per_page + per_page);
  for (int i = page_index * per_page; i < last; ++i) {
    const auto cell = add_skill_cell(list, shown[i]);
    if (!cell) continue;
    on_click(cell->node(), [this, cell] { Select_skill(cell); });
    // Selects the first cell that was really made, even if an earlier one failed.
    if (!user_skill) Select_skill(cell);
  }
}

void panel_skill::Page_Change() {
  ++page_index;
  // Wraps to the start: 30 skills make three pages, so going on from page_index 2 gives 3, and 3 <
  // 4 resets it to 0.
  if (pages_for(crt_skill_number) < page_index + 1) page_index = 0;
  Show_skill();
}

void panel_skill::Select_skill(const Ref<skill_offect_item>& cell) {
  // The previous cell may be null, which select_skill_cell accepts. Selecting the same cell again
  // is normal and serves as a refresh after its skill has changed.
  if (user_skill != cell) select_skill_cell(user_skill, false);
  user_skill = cell;
  select_skill_cell(cell, true);
  show_skill_slot(cell);
  Open_Select_Btn();
  Show_info();
}

void panel_skill::Open_Select_Btn() {
  // Everything is hidden first, so buttons shown for the previous skill do not linger.
  for (const auto& [action, button] : btn_item_dic) button->node().set_active(false);
  if (!user_skill) return;
  const base_skill_vo& skill = *user_skill->Data();
  const auto show = [this](skill_Offect_btn_list action) {
    if (const auto* button = btn_item_dic.find(action)) (*button)->node().set_active(true);
  };
  // The conditions are independent: an equipped battle skill below its top level gets all four
  // buttons, an unequipped special one below it only the upgrade.
  if (skill.skilllv < skill.skill_max_lv) show(skill_Offect_btn_list::升级);
  if (skill.skill_type != to_int(skill_btn_list::特殊)) show(skill_Offect_btn_list::上阵);
  if (skill.skill_type == to_int(skill_btn_list::战斗)) show(skill_Offect_btn_list::分配);
  if (skill.slot() != 0) show(skill_Offect_btn_list::下阵);
}

void panel_skill::Show_info() {
  if (!user_skill) return;
  const base_skill_vo& skill = *user_skill->Data();
  // The price is stored as well as shown, and UpLv charges this stored number. At the top level it
  // is 0.
  need_exp = skill.level() < skill.skill_max_lv ? upgrade_cost(skill, SumSave::crt_skills) : 0;
  base_info.set_text(skill_description(skill, need_exp));
}

void panel_skill::Select_Offect_Btn(skill_Offect_btn_list action) {
  if (!user_skill) return;
  switch (action) {
    case skill_Offect_btn_list::上阵:
      if (offect_skill) offect_skill->Show(user_skill->Data());
      return EquipmentSkillTasks();
    case skill_Offect_btn_list::升级:
      return UpLv();
    case skill_Offect_btn_list::分配:
      if (allocation) allocation->Show(user_skill->Data());
      return;
    case skill_Offect_btn_list::下阵:
      return Next_formation();
  }
}

void panel_skill::UpLv() {
  // Select_Offect_Btn has checked user_skill before coming here; a direct caller must do the same.
  const SkillPtr skill = user_skill->Data();
  const int level = skill->level();
  if (level >= skill->skill_max_lv) return Alert_Dec::Show("技能等级已满");
  NeedConsumables(currency_unit::历练, need_exp);
  // Payment comes before any change, so a refusal leaves the level and the owned skills as they
  // were.
  if (!RefreshConsumables()) return Alert_Dec::Show("历练值不足");
  Alert_Dec::Show(fmt::format("升级消耗  {}{}等级提升", need_exp, skill->skillname));
  for (const std::string& name : skills_granted_at(*skill, level + 1, SumSave::crt_skills)) {
    // A skill that cannot be created is passed over without a message. One that is granted gets
    // its cell at the next Show_skill, since the list is not rebuilt here.
    if (SkillPtr granted = tool_Categoryt::crate_skill(name, true)) {
      Alert_Dec::Show("获得技能 " + name);
      SumSave::crt_skills.push_back(std::move(granted));
    }
  }
  skill->set_level(level + 1);
  // Saved once, after both the granted skills and the new level are in place.
  save_skills();
  user_skill->Refresh();
  // Works out the price of the next level and hides the upgrade button once its condition no
  // longer holds.
  Select_skill(user_skill);
  SkillUpgradeTask();
}

void panel_skill::Next_formation() {
  // Slot 0 means unequipped; selecting the cell again then clears its equipped mark and hides the
  // unequip button.
  user_skill->Data()->set_slot(0);
  save_skills();
  Select_skill(user_skill);
  Alert_Dec::Show("下阵成功");
}

void panel_skill::acceptdata(const SkillPtr& skill) {
  // With no cell selected there is nothing to take the skill back into, so the call is ignored.
  if (!user_skill) return;
  user_skill->Data(skill);
  Select_skill(user_skill);
}

void panel_skill::LearningSkillsTask() {
  for (const auto& [id, task] : SumSave::GreenhandGuide_TotalTasks) {
    if (task.tasktype != GreenhandGuideTaskType::收集任务) continue;
    for (const SkillPtr& skill : SumSave::crt_skills) {
      // A collection task is matched by finding the name of an owned skill in its description, and
      // a description holding two such names is reported twice.
      if (contains(task.TaskDesc, skill->skillname)) tool_Categoryt::Base_Task(task.taskid);
    }
  }
}

void panel_skill::EquipmentSkillTasks() {
  for (const int task : equip_tasks) tool_Categoryt::Base_Task(task);
}

void panel_skill::SkillUpgradeTask() { tool_Categoryt::Base_Task(upgrade_task); }

}  // namespace yunxu
