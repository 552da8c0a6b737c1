/*
 * Puts map buttons on the land, shows a chosen map's details and sends the hero into it. Buttons
 * on the land and in the list both lead to show_map, which stores the choice in crt_map; enter_map
 * works from that stored copy, takes the ticket, reports the tasks tied to the map and opens the
 * fight panel. maplists pairs each place with its maps, and serves both to avoid making buttons
 * twice and to find where to scroll.
 */
#include "rules/entries/panel_map.h"

#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "frame/ui/alert.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/material_item.h"
#include "frame/ui/ui_manager.h"
#include "rules/battle/panel_fight.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/prefabs.h"

namespace yunxu {

YUNXU_COMPONENT(map_pos_item);
YUNXU_COMPONENT(panel_map);

namespace {

constexpr int first_map_task = 1001;
struct MapTask {
  std::string_view name;
  int task;
};
// Matched against the map's name in enter_map, so a renamed map needs its entry here changed too.
constexpr MapTask map_tasks[] = {{"葬旧墟", 1030},   {"黄泉岔", 1044}, {"血牙狼窟", 1052}, {"千悲窟", 1059},
                                 {"天敕封岳", 1064}, {"肉棺穴", 1078}, {"万足渊", 1080}};

}  // namespace

void panel_map::Initialize() {
  pos_life = Find("bg_main/base_info/ProfitList/Scroll View/Viewport/Content");
  pos_map = Find("bg_main/Scroll View/Viewport/Content/bg_map");
  pos_btn_map = Find("bg_main/Reward_map/Viewport/maps");
  map_name = Find<Text>("bg_main/base_info/map_name");
  need_lv = Find<Text>("bg_main/base_info/need_lv");
  monster_list = Find<Text>("bg_main/base_info/monster_list");
  need_Required = Find<Text>("bg_main/base_info/need_Required");
  base_show_info = Find("bg_main/base_info");
  show_map_list = Find("bg_main/Reward_map");
  on_click(Find("bg_main/base_info/enter_map_button"), [this] { enter_map(); });
  // The same button closes the list again.
  on_click(Find("bg_main/btn_list"),
           [this] { show_map_list.active_self() ? show_map_list.set_active(false) : open_list(); });
  on_click(Find("bg_main/base_info/close_button"), [this] { base_show_info.set_active(false); });
}

bool panel_map::listed(const user_map_vo& map, int level) {
  if (map.need_lv > level) return false;
  switch (map.map_type) {
    case MapKind::daily_dungeon:
    case MapKind::world_boss:
    case MapKind::trial_tower:
    case MapKind::endless_abyss:
      return false;
    // Kinds not named above are listed by default, so a new kind with its own window has to be
    // added to the cases.
    default:
      return true;
  }
}

std::string panel_map::button_text(const user_map_vo& map) {
  const std::string text = fmt::format("{}\n(Lv.{}级)", map.map_name, map.need_lv);
  if (map.map_type == MapKind::ten_monsters) return Show_Color::Yellow(text);
  if (map.map_type == MapKind::boss) return Show_Color::Red(text);
  return text;
}

void panel_map::Show() {
  Base_Mono::Show();
  // The order matters: show_farthest searches maplists, which place_buttons fills.
  place_buttons();
  show_farthest();
  // A list left open is rebuilt, because the hero's level may have risen since it was drawn.
  if (show_map_list.active_self()) open_list();
  base_show_info.set_active(false);
}

void panel_map::Hide() {
  if (base_show_info.active_self()) {
    base_show_info.set_active(false);
    return;
  }
  Panel_Base::Hide();
}

void panel_map::place_buttons() {
  const Prefab& button = Battle_Tool::Find_Prefabs("btn_item");
  const int level = SumSave::crt_MaxHero.Lv;
  for (const Node& place : pos_map.children()) {
    const auto marker = place.component<map_pos_item>();
    if (!marker) continue;
    // A place that already has an entry is passed over, so showing the panel again adds no second
    // set of buttons. A place still without one is tried at each showing and gets its button once
    // the level is high enough.
    if (std::ranges::any_of(maplists, [&](const auto& entry) { return entry.first == marker; })) continue;
    for (const user_map_vo& map : SumSave::db_maps) {
      if (map.map_index != marker->index || map.need_lv > level) continue;
      maplists.emplace_back(marker, map);
      const auto item = button.instantiate<btn_item>(place);
      if (!item) continue;
      item->Show(marker->index, button_text(map));
      // The handler holds its own copy of the map and does not depend on the table.
      on_click(item->node(), [this, map] { show_map(map); });
    }
  }
}

void panel_map::show_farthest() {
  const auto farthest =
      std::ranges::max_element(maplists, {}, [](const auto& entry) { return entry.second.need_lv; });
  // With no place within the hero's level the search returns the end, and the scroll position
  // stays as it is.
  if (farthest == maplists.end() || !farthest->first) return;
  const Node viewport = Find("bg_main/Scroll View/Viewport");
  const float seen = viewport.size().y;
  const float land = pos_map.size().y;
  // Land no taller than the viewport has nothing to scroll, and equal heights would make the
  // divisor below zero.
  if (land <= seen) return;
  // Positions are measured from the centre of the land, upward.
  const float depth = land / 2 - farthest->first->node().local_position().y;
  // The offset runs from 0 at the top to 1 at the bottom. With land 2000 high, 800 of it seen and
  // the place at y 400, depth is 1000 - 400 = 600 and the offset (600 - 400) / 1200, about 0.17.
  ScrollList(Find("bg_main/Scroll View")).set_scroll_position({0, (depth - seen / 2) / (land - seen)});
}

void panel_map::open_list() {
  show_map_list.set_active(true);
  ClearObject(pos_btn_map);
  const Prefab& button = Battle_Tool::Find_Prefabs("btn_item");
  const int level = SumSave::crt_MaxHero.Lv;
  for (const user_map_vo& map : SumSave::db_maps) {
    if (!listed(map, level)) continue;
    const auto item = button.instantiate<btn_item>(pos_btn_map);
    if (!item) continue;
    // Two wide buttons to a line, raised like those on the land.
    item->node().set_size(list_button_size);
    item->Show(map.map_index, button_text(map));
    // Only the index is captured; the map is looked up at the click, and nothing happens when the
    // table has none with that index.
    const int index = map.map_index;
    on_click(item->node(), [this, index] {
      if (const auto* first = ArrayHelper::FindBy(SumSave::db_maps, &user_map_vo::map_index, index))
        show_map(*first);
    });
  }
}

void panel_map::show_map(const user_map_vo& map) {
  base_show_info.set_active(true);
  base_show_info.move_to_front();
  // enter_map reads this copy, so it must be set whenever the box is opened.
  crt_map = map;
  map_name.set_text(map.map_name);
  need_lv.set_text(fmt::format("等级要求： {}", map.need_lv));
  monster_list.set_text(fmt::format("怪物列表： {}", map.monster_list));
  need_Required.set_text(fmt::format("门票要求： {}", map.need_Required));
  ClearObject(pos_life);
  const Prefab& cell = Battle_Tool::Find_Prefabs("material_item");
  // Drops are separated by '&' and the first word of each is the item's name: "a 1&b 2" gives the
  // cells a and b. Empty pieces are skipped.
  for (const std::string& line : split(map.ProfitList, '&')) {
    const Texts words = split(line, ' ');
    if (words.empty() || words.front().empty()) continue;
    const std::string name = words.front();
    const auto item = cell.instantiate<material_item>(pos_life);
    if (!item) continue;
    item->Init({name, 0});
    on_click(item->node(), [name] { Alert::Show(name, name); });
  }
}

void panel_map::enter_map() {
  if (!crt_map) return;
  const user_map_vo map = *crt_map;
  if (!map.need_Required.empty()) {
    NeedConsumables(map.need_Required, 1);
    // A ticket that cannot be paid stops the entry here, before a task is reported or the fight
    // opens.
    if (!RefreshConsumables()) {
      Alert_Dec::Show("门票不足");
      return;
    }
  }
  if (map.map_index == 1) tool_Categoryt::Base_Task(first_map_task);
  for (const auto& [name, task] : map_tasks) {
    if (map.map_name == name) tool_Categoryt::Base_Task(task);
  }
  if (const auto fight = UI_Manager::I().GetPanel<panel_fight>()) {
    fight->Show();
    fight->Open_Map(map, false);
  }
  Hide();
}

}  // namespace yunxu
