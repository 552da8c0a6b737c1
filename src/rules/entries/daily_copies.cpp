/*
 * Lists the daily dungeons and starts a counted attempt at one. Showing the panel rebuilds the
 * rows from the map table and the saved counters in SumSave::crt_needlist. A click on a row asks
 * for confirmation, and enter then checks the limit, takes the ticket, saves the new count and
 * opens the fight panel. Each row holds its own copy of the map and of the count, so enter has to
 * raise both the saved counter and the row.
 */
#include "rules/entries/daily_copies.h"

#include "data/records/sum_save.h"
#include "frame/ui/alert.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/ui_manager.h"
#include "rules/battle/panel_fight.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/prefabs.h"

namespace yunxu {

YUNXU_COMPONENT(copies_item);
YUNXU_COMPONENT(Daily_copies);

namespace {

// A dungeon may have more than one entry: 经验副本 reports both 1070 and 1072, which is why the loop
// in enter runs on after a match.
struct DungeonTask {
  std::string_view name;
  int task;
};
constexpr DungeonTask dungeon_tasks[] = {{"灵珠副本", 1069}, {"经验副本", 1070}, {"经验副本", 1072},
                                         {"魔种副本", 1071}, {"灵气副本", 1073}, {"魔丸副本", 1074},
                                         {"历练副本", 1075}};

}  // namespace

void copies_item::on_attach() {
  icon = Find<Image>("bg/icon");
  info = Find<Text>("info");
  base_name = Find<Text>("bg/icon/name");
}

void copies_item::Init(const user_map_vo& map, int used, int allowed) {
  index = map;
  number = used;
  maxnumber = allowed;
  show_info();
  icon.set_sprite(Resources::sprite("Prefabs/monsters/" + map.monster_list));
  // map_life counts elements from 1, so 1 picks the first name, while 0 gives -1 and leaves the
  // name empty.
  const int element = map.map_life - 1;
  const std::string_view element_name =
      element >= 0 && element < element_count ? SumSave::five_element_type[element] : "";
  base_name.set_text(fmt::format("({})[Boss]{}", element_name, map.monster_list));
}

void copies_item::show_info() { info.set_text(fmt::format("{}({}/{})", index.map_name, number, maxnumber)); }

std::string copies_item::ShowInfo() const { return fmt::format("\n 挑战次数 {}/{} 次", number, maxnumber); }

void copies_item::updatestate() {
  ++number;
  show_info();
}

void Daily_copies::Initialize() { pos_crtmap = Find("Scroll View/Viewport/Content"); }

void Daily_copies::Show() {
  Base_Mono::Show();
  const int level = SumSave::crt_MaxHero.Lv;
  if (level < open_level) {
    Alert_Dec::Show("副本开启等级为30级");
    node().set_active(false);
    return;
  }
  ClearObject(pos_crtmap);
  const Prefab& template_ = Battle_Tool::Find_Prefabs("copies_item");
  const auto& maps = SumSave::db_maps;
  for (int i = count_of(maps) - 1; i >= 1; --i) {
    if (maps[i].map_type != MapKind::daily_dungeon) continue;
    const auto row = template_.instantiate<copies_item>(pos_crtmap);
    if (!row) continue;
    // The limit follows the level at the time of showing: level 30 gives 30 / 100 + 1 = 1 attempt,
    // level 250 gives 3.
    row->Init(maps[i], SumSave::crt_needlist.map_count(maps[i].map_name), attempts(level));
    on_click(row->node(), [this, row] { confirm(row); });
  }
}

void Daily_copies::confirm(const Ref<copies_item>& row) {
  const user_map_vo& map = row->index;
  std::string text = "是否进入" + map.map_name;
  if (!map.need_Required.empty()) text += fmt::format("\n 挑战门票 {} * 1", map.need_Required);
  text += row->ShowInfo();
  // The answer comes later, when a new showing may already have cleared the rows, so the row is
  // tested before use.
  Alert::Show("挑战副本", text, while_alive([this, row] {
                if (row) enter(row);
              }),
              {}, true);
}

void Daily_copies::enter(const Ref<copies_item>& row) {
  // Read again: the counter may have changed since the row was drawn.
  row->number = std::max(row->number, SumSave::crt_needlist.map_count(row->index.map_name));
  // The limit is tested before the ticket is touched, so a refused attempt costs nothing.
  if (row->number >= row->maxnumber) {
    Alert_Dec::Show("挑战次数不足");
    return;
  }
  const user_map_vo map = row->index;
  if (!map.need_Required.empty()) {
    NeedConsumables(map.need_Required, 1);
    if (!RefreshConsumables()) return;
  }
  SumSave::crt_needlist.SetMap(
      {map.map_name, saturating_add(SumSave::crt_needlist.map_count(map.map_name), 1)});
  if (const auto fight = UI_Manager::I().GetPanel<panel_fight>()) {
    fight->Show();
    fight->Open_Map(map, true);
  }
  row->updatestate();
  for (const auto& [name, task] : dungeon_tasks) {
    if (map.map_name == name) tool_Categoryt::Base_Task(task);
  }
}

}  // namespace yunxu
