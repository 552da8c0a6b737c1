/*
 * Runs the battle-pass window: daily tasks with their progress, and level rows with a normal and
 * an upgraded reward. The state lives in SumSave::crt_pass, and the rows only mirror it. A click
 * on a reward travels from the cell to its pass_item, up the node tree to the panel's exposed
 * GetReward or GetupLvReward, and on to pass::claim_reward; a paid result redraws that row. Task
 * clicks go through pass::claim_task in the same way. Task rows are made in Initialize, level rows
 * on the first Show.
 */
#include "rewards/pass/panel_pass.h"

#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "frame/ui/alert.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/btn_item.h"
#include "frame/ui/material_item.h"
#include "frame/ui/ui_manager.h"
#include "rewards/accumulated/panel_accumulatedrewards.h"
#include "rewards/pass/pass_claims.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/prefabs.h"

namespace yunxu {

YUNXU_COMPONENT(panel_pass);
YUNXU_COMPONENT(pass_item);
YUNXU_COMPONENT(task_item);

namespace {

constexpr int guide_view_pass = 1076;
const Texts btn_list{"S1"};

// A task's number is its place in data_day_state as well as in pass::daily_tasks, so the two must
// keep the same order.
int counter(int task) { return SumSave::crt_pass.data_day_state.at(static_cast<std::size_t>(task)); }

}  // namespace

void panel_pass::on_attach() {
  // Rows call these two by name, so the strings and the argument type must match those in
  // pass_item::OnReceive and OnupLvReceive.
  expose<Ref<pass_item>>("GetReward", [this](Ref<pass_item> item) {
    if (item) GetReward(*item);
  });
  expose<Ref<pass_item>>("GetupLvReward", [this](Ref<pass_item> item) {
    if (item) GetupLvReward(*item);
  });
}

void panel_pass::Initialize() {
  pass_list = Find("bg_main/Scroll View/Viewport/Content");
  task_info = Find<Text>("bg_main/task/info/info");
  lv_exp = Find<Text>("bg_main/pass_lvExp/Text");
  on_click(Find("bg_main/task/info"), [this] { OnTaskInfoClick(); });
  const Node tabs = Find("bg_main/btn_list");
  for (int i = 0; i < count_of(btn_list); ++i) {
    if (const auto tab = Battle_Tool::Find_Prefabs("btn_item").instantiate<btn_item>(tabs)) {
      tab->Show(i + 1, btn_list.at(static_cast<std::size_t>(i)));
      // Tabs are numbered from 1 on screen, but index counts from 0, so the comparison uses i and
      // not the tab's number.
      tab->Selected(i == index);
    }
  }
  const Node tasks = Find("bg_main/task/task_list/Viewport/Content");
  ClearObject(tasks);
  const Prefab& task_prefab = Battle_Tool::Find_Prefabs("task_item");
  for (int i = 0; i < PassTask::count; ++i) {
    const auto row = task_prefab.instantiate<task_item>(tasks);
    if (!row) continue;
    // The claimed mark is kept in the counter itself, so one number tells both the progress and
    // whether the reward was taken.
    row->Show(i, counter(i), counter(i) == user_pass_vo::claimed);
    on_click(row->node(), [this, row] {
      if (row) OnTaskClick(*row);
    });
    dic_task.push_back(row);
  }
}

void panel_pass::Show() {
  Panel_Base::Show();
  // The level rows are made once: a window opened again only draws their flags.
  const bool made = !rows.empty() && std::ranges::all_of(rows, [](const auto& row) { return bool(row); });
  if (!made) {
    Base_Show();
  } else {
    for (const auto& row : rows) draw(*row);
  }
  Show_Pass_Progress();
  tool_Categoryt::Base_Task(guide_view_pass);
  ShowLv();
}

void panel_pass::Show_Pass_Progress() {
  task_info.set_text(fmt::format("累计完成任务：{}", SumSave::crt_pass.Max_task_number));
  for (const auto& row : dic_task) {
    if (row) row->progress(counter(row->task()), counter(row->task()) == user_pass_vo::claimed);
  }
}

void panel_pass::ShowLv() {
  lv_exp.set_text(fmt::format("通行证等级：{}\n 经验：{}", Show_Color::Yellow(SumSave::crt_pass.data_lv),
                              Show_Color::Yellow(SumSave::crt_pass.data_exp)));
}

// A flag of 0 means not yet claimed. With level 5 reached, the row of level 5, a normal flag of 0
// and no upgraded track, the row gets Set(0, 1) and is claimable; at level 4 it gets the same
// flags but does not stand out.
void panel_pass::draw(pass_item& item) {
  auto& tracks = SumSave::crt_pass.dic_user_values;
  const int lv = item.Data().lv;
  const int* normal = pass::flag_at(tracks[pass::normal_track], lv);
  // Ownership of the upgraded track is its presence in the map, so it is looked up with find and
  // may be null. Access by [] as for the normal track could create it.
  std::vector<int>* upgraded = tracks.find(pass::upgraded_track);
  const int* up = upgraded ? pass::flag_at(*upgraded, lv) : nullptr;
  // A row without a place of its own, or a track not owned, shows as claimed.
  item.Set(normal ? *normal : 1, up ? *up : 1);
  // A row whose level is reached, with a reward left, stands out.
  item.node().set("claimable",
                  SumSave::crt_pass.data_lv >= lv && ((normal && *normal == 0) || (up && *up == 0)));
}

void panel_pass::Base_Show() {
  ClearObject(pass_list);
  rows.clear();
  const Prefab& row_prefab = Battle_Tool::Find_Prefabs("pass_item");
  for (const user_pass_vo& row : SumSave::db_pass) {
    if (row.pass_index != index) continue;
    const auto item = row_prefab.instantiate<pass_item>(pass_list);
    if (!item) continue;
    // Data must come before draw: draw reads the level from it, and Set frames the reward cells
    // that Data has made.
    item->Data(row);
    draw(*item);
    rows.push_back(item);
  }
}

void panel_pass::OnTaskClick(task_item& item) {
  switch (pass::claim_task(item.task())) {
    case pass::TaskClaim::already_claimed:
      return Alert_Dec::Show("任务已完成");
    case pass::TaskClaim::unfinished:
      return Alert_Dec::Show("未满足完成条件");
    case pass::TaskClaim::paid:
      Alert::Show("领取成功", "命运金币*1", {}, {}, true);
      // The claim changed the task's counter and the pass's progress, so both displays are
      // refreshed.
      Show_Pass_Progress();
      return ShowLv();
  }
}

void panel_pass::OnTaskInfoClick() {
  if (const auto window = UI_Manager::I().GetPanel<Panel_Accumulatedrewards>()) {
    window->Show();
    window->Init(Panel_Accumulatedrewards::pass_track);
  }
}

void panel_pass::claim(pass_item& item, int track) {
  switch (pass::claim_reward(item.Data(), track)) {
    case pass::RewardClaim::level_too_low:
      return Alert_Dec::Show("等级不足");
    case pass::RewardClaim::already_claimed:
      return Alert_Dec::Show("已经领取");
    case pass::RewardClaim::track_not_owned:
      // No message is needed: a track not owned is drawn as claimed, and pass_item ignores clicks
      // on such a cell.
      return;
    case pass::RewardClaim::paid:
      // Redrawing closes the claimed cell, so a second click on it stops in the row.
      draw(item);
      return Alert_Dec::Show("领取成功");
  }
}

void panel_pass::GetReward(pass_item& item) { claim(item, pass::normal_track); }
void panel_pass::GetupLvReward(pass_item& item) { claim(item, pass::upgraded_track); }

void pass_item::Data(const user_pass_vo& row) {
  // The row is kept by address, so the table entry must outlive this item and stay in place.
  data = &row;
  Find<Text>("pos_index").set_text(to_text(row.lv));
  Show_Info(row.reward, Find("info_value"), false);
  Show_Info(row.uplv_reward, Find("upinfo_value"), true);
}

void pass_item::Show_Info(const std::string& reward, const Node& container, bool upgraded) {
  ClearObject(container);
  // The bool serves as the place: 0 holds the normal reward, 1 the upgraded one.
  cells[upgraded].clear();
  // A reward reads name*quantity: "命运金币*5" gives a cell with 5. Text without a star leaves the
  // container empty, and an unreadable quantity shows as 0.
  const Texts parts = split(reward, '*');
  if (parts.size() < 2) return;
  const auto cell = Battle_Tool::Find_Prefabs("material_item").instantiate<material_item>(container);
  if (!cell) return;
  cell->Init({parts[0], try_parse<int>(parts[1]).value_or(0)});
  on_click(cell->node(), [this, upgraded] {
    // The flag is read at the time of the click, so a later Set takes effect without a new
    // handler.
    if (!open[upgraded]) return;
    upgraded ? OnupLvReceive() : OnReceive();
  });
  cells[upgraded].push_back(cell);
}

// Both arguments are claim flags, not levels: Set(0, 1) opens the normal cell and closes the
// upgraded one. An open cell may still belong to a level not yet reached; the claim itself then
// answers that the level is too low.
void pass_item::Set(int lv, int upLv) {
  open[0] = lv == 0;
  open[1] = upLv == 0;
  for (const bool upgraded : {false, true}) {
    for (const auto& cell : cells[upgraded]) {
      if (cell) cell->SetFrame(open[upgraded]);
    }
  }
}

// The row passes itself up the node tree and needs no pointer to the panel; levels_to_panel has to
// fit the depth at which the rows hang.
void pass_item::OnReceive() { node().call_ancestor(levels_to_panel, "GetReward", Ref<pass_item>(this)); }
void pass_item::OnupLvReceive() {
  node().call_ancestor(levels_to_panel, "GetupLvReward", Ref<pass_item>(this));
}

void task_item::Show(int i, int value, bool isFinish) {
  // The index must be set first, since progress uses it to find the task.
  index = i;
  progress(value, isFinish);
}

void task_item::progress(int value, bool isFinish) {
  const pass::DailyTask& task = pass::daily_tasks.at(static_cast<std::size_t>(index));
  // The claimed mark is no count, so the target is shown in its place: a claimed task with target
  // 5 reads 5/5.
  const int shown = value == user_pass_vo::claimed ? task.target : value;
  Find<Text>("info").set_text(fmt::format("{}\n进度:{}\n奖励:{}", Show_Color::Yellow(task.text),
                                          Show_Color::Blue(fmt::format("{}/{}", shown, task.target)),
                                          Show_Color::Red("命运金币 * 1")));
  Find("state").set_active(isFinish);
  // Ready means finished but not yet claimed; without the first test, a claimed task could be
  // marked too.
  node().set("ready", !isFinish && State(value));
}

bool task_item::State(int value) const { return pass::task_finished(index, value); }

}  // namespace yunxu
