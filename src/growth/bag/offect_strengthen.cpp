/*
 * Runs the three tabs of the strengthening window on the player's worn items and bag. Base_Show
 * resets everything for the current tab and is the way back after a tab change, a vanished item or
 * a finished synthesis. On the first two tabs crt_bag holds the chosen item; on the third
 * synthesis_list holds the materials. Both actions check that their items are still in their list
 * and pay before they change them, then write the changed list.
 */
#include "growth/bag/offect_strengthen.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/hub/game_omphalos.h"
#include "frame/ui/alert_dec.h"
#include "growth/bag/bulk_actions.h"
#include "growth/bag/panel_equip.h"
#include "growth/bag/strengthening.h"
#include "rules/rules/equipment_maker.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/prefabs.h"

namespace yunxu {
namespace {

constexpr Vec2 one_item{100, 100};
constexpr Vec2 three_items{360, 100};
constexpr std::array strengthen_tasks{1027, 1037, 1041};
constexpr int top_quality = to_int(enum_equip_quality_list::绝世);

}  // namespace

YUNXU_COMPONENT(offect_strengthen);

void offect_strengthen::on_create() {
  pos_btn = Find("btn_list");
  pos_bag = Find<ScrollList>("Scroll View").content();
  pos_icon = Find("icon");
  info = Find<Text>("info");
  on_click(Find("btn_strengthen"), [this] { Strengthen(); });
  // The loop index is stored as the tab, so btn_list must keep the order of the Tab enum.
  for (int tab = 0; tab < count_of(btn_list); ++tab) {
    const auto button = Battle_Tool::Find_Prefabs("btn_item").instantiate<btn_item>(pos_btn);
    if (!button) continue;
    button->Show(tab, btn_list[tab]);
    on_click(button->node(), [this, tab] { Select_Btn(tab); });
    tabs_.push_back(button);
  }
}

void offect_strengthen::Show() {
  Base_Mono::Show();
  Base_Show();
}

void offect_strengthen::Select_Btn(int tab) {
  index = tab;
  Base_Show();
}

const Items& offect_strengthen::tab_list() const {
  // Called only off the synthesis tab, so anything but worn_tab means the bag.
  return index == worn_tab ? SumSave::crt_euqip : SumSave::crt_bag;
}

void offect_strengthen::Base_Show() {
  for (const auto& tab : tabs_) tab->Selected(tab->index == index);
  ClearObject(pos_bag);
  pos_icon.set_size(one_item);
  // Strengthen does nothing while this is null, as it stays when the tab has no item to
  // strengthen.
  crt_bag = nullptr;
  node().set("synthesis", index == synthesis_tab);
  if (index != synthesis_tab) {
    ClearObject(pos_icon);
    info.set_text("");
    if (Show_Bag(tab_list())) Alert_Dec::Show("当前无可强化装备");
    return;
  }
  synthesis_list.clear();
  pos_icon.set_size(three_items);
  info.set_text("请放入合成装备(仅可使用神话级)");
  ClearObject(pos_icon);
  if (Show_synthesis()) Alert_Dec::Show("当前无可合成装备");
}

Ref<bag_item> offect_strengthen::add_tile(const Node& parent, const ItemPtr& item) {
  const auto tile = Battle_Tool::Find_Prefabs("bag_item").instantiate<bag_item>(parent);
  if (tile) tile->Data(item);
  return tile;
}

bool offect_strengthen::Show_Bag(const Items& items) {
  bool none = true;
  for (const ItemPtr& item : items) {
    if (!strengthenable(*item)) continue;
    const auto tile = add_tile(pos_bag, item);
    if (!tile) continue;
    on_click(tile->node(), [this, tile] { Select_Strengthen(tile); });
    // The first tile drawn is chosen at once, so a tab with a usable item opens with one selected
    // and its cost shown.
    if (std::exchange(none, false)) Select_Strengthen(tile);
  }
  return none;
}

void offect_strengthen::Select_Strengthen(const Ref<bag_item>& tile) {
  crt_bag = tile->Data();
  for (const Node& other : pos_bag.children()) {
    // Comparing tiles marks the new choice and clears the mark of the former one in the same pass.
    if (const auto shown = other.component<bag_item>()) shown->set_selected(shown == tile);
  }
  ClearObject(pos_icon);
  add_tile(pos_icon, crt_bag);
  // The cost of the item's level shows even at its limit; past the cost table there is none to show.
  if (const auto cost = strengthen_cost(crt_bag->strengthen_level(), strengthen_cuts())) {
    info.set_text(fmt::format("强化{}需要灵珠{}", crt_bag->Name, *cost));
  } else {
    info.set_text(fmt::format("{}已强化至最高等级+{}", crt_bag->Name, crt_bag->strengthen_level()));
  }
}

void offect_strengthen::Strengthen() {
  if (index == synthesis_tab) return Strengthen_synthesis();
  if (crt_bag) strengthen_selected();
}

void offect_strengthen::strengthen_selected() {
  const ItemPtr item = crt_bag;
  if (!holds(tab_list(), item)) {
    Alert_Dec::Show(std::string(item_gone));
    return Base_Show();
  }
  const int level = item->strengthen_level();
  const auto cost = strengthen_cost(level, strengthen_cuts());
  // Either bound ends it: the item's own limit, or a level for which strengthen_cost gives no
  // price.
  if (level >= strengthen_limit(*item) || !cost) return Alert_Dec::Show("当前装备强化等级已满");
  NeedConsumables(currency_unit::灵珠, *cost);
  if (!RefreshConsumables()) return Alert_Dec::Show(fmt::format("灵珠不足 {}", *cost));
  // Reached only when RefreshConsumables has returned true, so a failed payment leaves the level
  // as it was.
  item->set_strengthen_level(level + 1);
  for (const Node& shown : pos_bag.children()) {
    const auto tile = shown.component<bag_item>();
    // Choosing the same tile again redraws the icon and the cost at the new level; only pos_icon
    // is cleared, so the loop over pos_bag goes on undisturbed.
    if (tile && tile->Data() == item) Select_Strengthen(tile);
  }
  Game_Omphalos::Wirte_ResourcesList(index == worn_tab ? Emun_Resources_List::equip_value
                                                       : Emun_Resources_List::bag_value);
  SendNotification(NotiList::Refresh_Max_Hero_Attribute);
  EquipmentEnhancementTask();
}

void offect_strengthen::EquipmentEnhancementTask() {
  for (const int task : strengthen_tasks) tool_Categoryt::Base_Task(task);
}

bool offect_strengthen::Show_synthesis() {
  bool none = true;
  for (const ItemPtr& item : SumSave::crt_bag) {
    if (!synthesisable(*item) || std::ranges::find(synthesis_list, item) != synthesis_list.end()) continue;
    // The first material fixes the name: after one is put in, only further items of that name are
    // offered.
    if (!synthesis_list.empty() && item->Name != synthesis_list.front()->Name) continue;
    const auto tile = add_tile(pos_bag, item);
    if (!tile) continue;
    on_click(tile->node(), [this, tile] { Select_synthesis(tile); });
    none = false;
  }
  return none;
}

void offect_strengthen::Select_synthesis(const Ref<bag_item>& tile) {
  const ItemPtr item = tile->Data();
  // One handler serves both lists: a tap on an item already chosen takes it out, and a tap on
  // another puts it in while there is room.
  if (std::erase(synthesis_list, item) > 0) {
    Show_synthesis_list();
    return Alert_Dec::Show("已取消合成材料");
  }
  if (count_of(synthesis_list) >= synthesis_count) return Alert_Dec::Show("合成装备已满");
  synthesis_list.push_back(item);
  Show_synthesis_list();
  ClearObject(pos_bag);
  // The result goes unused, so running out of further tiles after a pick raises no alert.
  Show_synthesis();
}

void offect_strengthen::Show_synthesis_list() {
  ClearObject(pos_icon);
  for (const ItemPtr& item : synthesis_list) {
    if (const auto tile = add_tile(pos_icon, item))
      on_click(tile->node(), [this, tile] { Select_synthesis(tile); });
  }
  if (!synthesis_list.empty()) {
    const Bag_Base_VO& first = *synthesis_list.front();
    info.set_text(fmt::format("合成{}需要灵气{}", first.Name, synthesis_cost(first.equip_lv)));
  }
}

void offect_strengthen::Strengthen_synthesis() {
  if (count_of(synthesis_list) < synthesis_count) return Alert_Dec::Show("当前装备数量不足");
  // The bag may have changed since the tiles were drawn, so each material must still be there
  // before anything is paid.
  const bool all_there = std::ranges::all_of(synthesis_list, [](const ItemPtr& item) {
    return holds(SumSave::crt_bag, item) && synthesisable(*item);
  });
  if (!all_there) {
    Alert_Dec::Show(std::string(item_gone));
    return Base_Show();
  }
  const ItemPtr first = synthesis_list.front();
  const int64_t cost = synthesis_cost(first->equip_lv);
  NeedConsumables(currency_unit::灵气, cost);
  if (!RefreshConsumables()) return Alert_Dec::Show(fmt::format("灵气不足 {}", cost));
  // The materials leave the bag before the new item enters; Base_Show then empties synthesis_list,
  // which still points at them.
  remove_items(SumSave::crt_bag, synthesis_list);
  SumSave::crt_bag.push_back(tool_Categoryt::crate_equip(first->Name, top_quality, nullptr));
  Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::bag_value);
  Alert_Dec::Show("合成成功");
  Base_Show();
}

}  // namespace yunxu
