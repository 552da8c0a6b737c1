/*
 * Runs the achievement book: a list of group buttons with their rows, a summary of each group, and
 * a card for the chosen achievement. Initialize builds all buttons and rows once and keeps them in
 * dic; after that they are only shown, hidden and refilled. A group button leads to Select_Type, a
 * row to Select_Achieve, which opens the card, and the card's button to Receive, which claims the
 * next stage. crt_type and crt_achieve_Item carry the current choice between these calls.
 */
#include "rewards/achievements/plant_achievement.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/ui/alert_dec.h"
#include "rewards/achievements/achievement_stages.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/prefabs.h"

namespace yunxu {

YUNXU_COMPONENT(plant_achievement);
YUNXU_COMPONENT(ach_item);

namespace {

constexpr int guide_claim = 1025;
constexpr int guide_thousand_kills = 1060;
constexpr int64_t thousand_kills = 1000;
constexpr float group_button_height = 76;

}  // namespace

void plant_achievement::Initialize() {
  crt = Find("achievementList/Viewport/Content");
  show_offect = Find("show_offect");
  show_name = Find<Text>("show_offect/show_name/info");
  show_info = Find<Text>("show_offect/base_info/Viewport/Text");
  close = Find("close");
  on_click(Find("show_offect/btn_list/btn_item"), [this] { Receive(); });
  on_click(Find("show_offect/btn_list/close_card"), [this] { Close(); });
  on_click(close, [this] { Close(); });
  // Needs crt, which the buttons and rows are created under. The Close that follows keeps the card
  // hidden until a row is chosen.
  Insace_Base_Info();
  Close();
}

void plant_achievement::Show() {
  Panel_Base::Show();
  // Runs before anything is drawn, since the rows and the summary read these counters.
  achievements::count_level_and_skills();
  if (crt_type && crt_type->Active()) {
    // Only the open group is refilled; the other groups' rows are refilled when their group is
    // opened.
    if (Group* open = group_of(*crt_type)) show_rows(*open, true);
  }
  show_standing();
}

void plant_achievement::show_standing() {
  for (const Achieve_Type type : enum_values<Achieve_Type>()) {
    const std::string group = fmt::format("standing/group_{}", to_int(type));
    const achievements::GroupStanding standing = achievements::group_standing(type, SumSave::crt_achievement);
    const Node head = Find(group);
    // Three stages claimed of twelve give 0.25; a group without stages gives 0 instead of dividing
    // by zero.
    head.set("fraction", standing.stages > 0 ? static_cast<double>(standing.claimed) / standing.stages : 0.0);
    head.set("ready", standing.ready > 0);
    head.set("marks", standing.marks);
    Find<Text>(group + "/name").set_text(enum_name(type));
    Find<Text>(group + "/claimed").set_text(fmt::format("阶段 {}/{}", standing.claimed, standing.stages));
    const std::string finished = fmt::format("圆满 {}/{}", standing.finished, standing.rows);
    Find<Text>(group + "/rows")
        .set_text(standing.ready > 0 ? fmt::format("{} 项可领取 · {}", standing.ready, finished) : finished);
  }
}

void plant_achievement::Insace_Base_Info() {
  const Prefab& button_prefab = Battle_Tool::Find_Prefabs("btn_item");
  const Prefab& row_prefab = Battle_Tool::Find_Prefabs("ach_item");
  achievements::count_level_and_skills();
  for (const Achieve_Type type : enum_values<Achieve_Type>()) {
    const auto button = button_prefab.instantiate<btn_item>(crt);
    if (!button) continue;
    button->Show(to_int(type) - 1, type);
    // A group's button heads its rows, as wide as they are.
    button->node().set_size({crt.size().x, group_button_height});
    // This reference serves only the current pass. The click handlers capture the button or the
    // row instead, and Select_Type finds the group again through group_of.
    Group& group = dic.emplace_back(Group{button, {}});
    for (const db_achievement_VO& row : SumSave::db_Achievement_dic) {
      if (row.achievement_type != to_int(type)) continue;
      const auto item = row_prefab.instantiate<ach_item>(crt);
      if (!item) continue;
      // Has to be set before Init, which does nothing without it. It points into the table in
      // SumSave, so the table's rows must stay in place as long as these items are used.
      item->data = &row;
      item->Init();
      group.rows.push_back(item);
      on_click(item->node(), [this, item] {
        if (item) Select_Achieve(*item);
      });
    }
    on_click(button->node(), [this, button] {
      if (button) Select_Type(*button);
    });
  }
  // Every group starts folded, and crt_type is still unset, so the first press on a button opens
  // its group.
  for (Group& group : dic) show_rows(group, false);
}

plant_achievement::Group* plant_achievement::group_of(const btn_item& button) {
  // Matches the button by address and gives null when it heads none of the groups.
  return ArrayHelper::Find(dic, [&](const Group& group) { return group.button.get() == &button; });
}

void plant_achievement::show_rows(Group& group, bool shown) {
  for (const auto& row : group.rows) {
    if (!row) continue;
    row->node().set_active(shown);
    // Rows are filled only as they are shown, so hidden ones may hold old numbers.
    if (shown) row->Init();
  }
}

void plant_achievement::Select_Type(btn_item& temp) {
  Group* chosen = group_of(temp);
  if (!chosen) return;
  // Pressing the current group's button folds or unfolds it. crt_type is kept while folded, which
  // is why Show also checks Active().
  if (crt_type.get() == &temp) {
    temp.Selected(!temp.Active());
    show_rows(*chosen, temp.Active());
    return show_standing();
  }
  if (crt_type) {
    // The earlier group is folded before the new one opens, so at most one is open at a time.
    crt_type->Selected(false);
    if (Group* open = group_of(*crt_type)) show_rows(*open, false);
  }
  crt_type = &temp;
  temp.Selected(true);
  show_rows(*chosen, true);
  show_standing();
}

void plant_achievement::Select_Achieve(ach_item& item) {
  show_offect.set_active(true);
  close.set_active(true);
  // Must be set before Show_Dec, which takes the achievement from it.
  crt_achieve_Item = &item;
  Show_Dec();
}

void plant_achievement::Show_Dec() {
  if (!crt_achieve_Item || !crt_achieve_Item->data) return;
  show_name.set_text(crt_achieve_Item->data->achievement_value);
  show_info.set_text(achievements::card_text(*crt_achieve_Item->data, SumSave::crt_achievement));
  // A stage not reached yet, or none left, looks spent; the button still says why when pressed.
  Find("show_offect/btn_list/btn_item")
      .set("available", achievements::stage_ready(*crt_achieve_Item->data, SumSave::crt_achievement));
}

void plant_achievement::Receive() {
  if (!crt_achieve_Item || !crt_achieve_Item->data) return;
  // Brings the level and skill counts up to date, so that the claim is judged by current numbers
  // rather than those from when the card opened.
  achievements::count_level_and_skills();
  const achievements::Claim claimed = achievements::claim(*crt_achieve_Item->data, SumSave::crt_achievement);
  if (!claimed.toast.empty()) Alert_Dec::Show(claimed.toast);
  // A refused claim shows its reason and leaves the card open; the steps below are for a claim
  // that went through.
  if (!claimed.claimed) return;
  tool_Categoryt::Base_Task(guide_claim);
  SendNotification(NotiList::Refresh_Max_Hero_Attribute);
  Close();
  // Close only hides the card and leaves the choice in place, so the claimed row can still be
  // refilled here with its next stage.
  crt_achieve_Item->Init();
  show_standing();
}

void plant_achievement::Close() {
  show_offect.set_active(false);
  close.set_active(false);
}

void plant_achievement::CompleteAchievementTasks() {
  auto& progress = SumSave::crt_achievement.user_achievements;
  const std::string kills = enum_name(Achieve_collect::击杀怪物);
  progress.add(kills, 0);
  // A count of 999 does nothing, 1000 reports the guide step, and so does every later call, as the
  // count is not reset here.
  if (progress.value_or(kills, 0) >= thousand_kills) tool_Categoryt::Base_Task(guide_thousand_kills);
}

void ach_item::Init() {
  if (!data) return;
  const achievements::RowStage standing = achievements::row_stage(*data, SumSave::crt_achievement);
  info.set_text(achievements::row_text(*data, SumSave::crt_achievement));
  stage.set_text(standing.label());
  node().set("fraction", standing.fraction());
  node().set("finished", standing.finished);
  // Asked separately because row_stage reports a progress of 0 until a stage entry exists, so the
  // numbers shown cannot tell whether the first stage is ready.
  node().set("ready", achievements::stage_ready(*data, SumSave::crt_achievement));
}

}  // namespace yunxu
