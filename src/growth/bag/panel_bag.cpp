/*
 * Draws the bag under its tabs and turns taps into calls on the item window or into the two bulk
 * actions. The current tab lives in crt_select_btn, and Show_Bag draws what it names from the
 * player's saved lists, so the bulk actions call it again after changing the bag. Changes to
 * single items are left to panel_equip, which calls Show again when it is done and this panel is
 * open.
 */
#include "growth/bag/panel_bag.h"

#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "frame/hub/game_omphalos.h"
#include "frame/ui/alert.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/ui_manager.h"
#include "growth/bag/bulk_actions.h"
#include "growth/bag/panel_equip.h"
#include "rules/rules/grants.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/prefabs.h"

namespace yunxu {
namespace {

constexpr std::array sale_tasks{1014, 1021};
constexpr std::array collection_tasks{1033, 1048, 1055, 1056, 1058, 1065};

}  // namespace

YUNXU_COMPONENT(panel_bag);

void panel_bag::on_attach() {
  // Worn slots and tiles reach the panel by these names; a slot that hands itself in is kept in
  // dic_equips for base_Equip to redraw.
  expose<Ref<show_equip_item>>("Instance_Pos",
                               [this](const Ref<show_equip_item>& slot) { dic_equips.add(slot); });
  expose<Ref<bag_item>>("Select_Equip", [this](const Ref<bag_item>& tile) { Select_Equip(tile); });
}

void panel_bag::Initialize() {
  crt_btn = Find("bg_main/show_bag/btns");
  crt_bag = Find<ScrollList>("bg_main/show_bag/Scroll View").content();
  panel_role_health = Find("bg_main/bag_equips/panel_role_health");
  show_tianming_Platform = HaloRing(Find("bg_main/bag_equips/tianming_Platform"));
  pos_function = Find("bg_main/show_bag/function_list");
  page_info = Find<Text>("bg_main/show_bag/function_list/page_info");

  Prefab(UI_Manager::figure_path(SumSave::crt_hero.hero_pos)).instantiate(panel_role_health);
  for (const bag_btn_list tab : enum_values<bag_btn_list>()) {
    const auto button = Battle_Tool::Find_Prefabs("btn_item").instantiate<btn_item>(crt_btn);
    if (!button) continue;
    button->Show(to_int(tab), tab);
    on_click(button->node(), [this, tab] { Select_Btn(to_int(tab)); });
    tabs_.push_back(button);
  }
  for (int i = 0; i < count_of(function_list); ++i) {
    const std::string_view label = function_list[i];
    const auto button = Battle_Tool::Find_Prefabs("btn_item").instantiate<btn_item>(pos_function);
    if (!button) continue;
    button->Show(i, label);
    button->node().set("primary", label == function_list.back());
    on_click(button->node(), [this, label = std::string(label)] { Select_functionBtn(label); });
  }
}

void panel_bag::Show() {
  Base_Mono::Show();
  Show_Bag();
  base_Equip();
  // Show also runs when panel_equip::Refresh finds this panel open, so the tasks are counted then
  // too and not only on opening.
  ObtainEquipmentTasks();
  Show_Info_life();
}

Ref<panel_equip> panel_bag::item_window() { return UI_Manager::I().GetPanel<panel_equip>(); }

void panel_bag::Show_Bag() {
  for (const auto& tab : tabs_) tab->Selected(tab->index == to_int(crt_select_btn));
  // The entries stay from one drawing to the next and are only filled afresh: the equipment's tiles while
  // its tab is shown, and the cells of the other tabs while one of them is.
  const bool equipment = crt_select_btn == bag_btn_list::装备;
  // Both lists draw under the node crt_bag, so the one not in use is emptied before the other
  // draws.
  equipment ? cells_.clear() : tiles_.clear();
  const auto& pages = SumSave::crt_resources.pages;
  // on_tap is the member function of panel_equip to call for a tapped cell; the window is shown
  // first and then filled.
  const auto show_cells = [this](const auto& entries, auto on_tap) {
    cells_.show(
        crt_bag, count_of(entries), *this, [&](material_item& cell, int i) { cell.Init(entries[i]); },
        [this, on_tap](const Ref<material_item>& cell) {
          if (const auto window = item_window()) {
            window->Show();
            ((*window).*on_tap)(cell);
          }
        });
  };
  int count = 0;
  int capacity = pages.at(user_base_Resources_vo::bag_page);
  switch (crt_select_btn) {
    case bag_btn_list::装备:
      // This sorts the saved bag itself, highest quality first, so the order outlasts the drawing
      // and other readers of the bag meet it too.
      ArrayHelper::OrderDescding(SumSave::crt_bag, [](const ItemPtr& item) { return item->quality(); });
      tiles_.show(crt_bag, SumSave::crt_bag, *this, [this](const Ref<bag_item>& tile) { Select_Bag(tile); });
      count = count_of(SumSave::crt_bag);
      break;
    case bag_btn_list::材料: {
      std::vector<NamedCount> held;
      for (const NamedCount& material : SumSave::crt_bag_resources.Set()) {
        // Materials whose count is zero or less get no cell.
        if (material.second > 0) held.push_back(material);
      }
      show_cells(held, &panel_equip::Select_Material);
      count = count_of(SumSave::crt_bag_resources.Set());
      break;
    }
    case bag_btn_list::丹囊:
    case bag_btn_list::消耗品: {
      // Pills and formulas share this branch: 消耗品 lists seedList and opens Use_Seed, 丹囊 lists
      // formulalist and opens Select_Seed. Both count against the warehouse, not the bag.
      const bool pills = crt_select_btn == bag_btn_list::消耗品;
      const auto& entries = pills ? SumSave::crt_seeds.seedList : SumSave::crt_seeds.formulalist;
      show_cells(entries, pills ? &panel_equip::Use_Seed : &panel_equip::Select_Seed);
      count = count_of(entries);
      capacity = pages.at(user_base_Resources_vo::warehouse_page);
      break;
    }
  }
  page_info.set_text(fmt::format("{}/{}", count, capacity));
}

void panel_bag::base_Equip() { dic_equips.redraw(); }

void panel_bag::ObtainEquipmentTasks() {
  const auto* task = SumSave::GreenhandGuide_TotalTasks.find(SumSave::crt_greenhand.crt_task);
  // Nothing is counted unless the current guide task exists and is a collecting one.
  if (!task || task->tasktype != GreenhandGuideTaskType::收集任务) return;
  for (const NamedCount& material : SumSave::crt_bag_resources.Set()) {
    if (!contains(task->TaskDesc, material.first)) continue;
    // Each entry whose name occurs in the task text counts all six tasks: two such entries make
    // twelve calls.
    for (const int id : collection_tasks) tool_Categoryt::Base_Task(id);
  }
}

void panel_bag::Show_Info_life() { show_tianming_Platform.show(SumSave::crt_hero.tianming_Platform); }

void panel_bag::Select_Btn(int index) {
  crt_select_btn = static_cast<bag_btn_list>(index);
  Show_Bag();
  Alert_Dec::Show("打开 " + enum_name(crt_select_btn) + " 列表");
}

void panel_bag::Select_Equip(const Ref<bag_item>& tile) {
  if (const auto window = item_window()) {
    window->Show();
    window->Select_Equip(tile);
  }
}

void panel_bag::Select_Bag(const Ref<bag_item>& tile) {
  if (const auto window = item_window()) {
    window->Show();
    window->Init(tile);
  }
}

void panel_bag::Select_functionBtn(const std::string& label) {
  if (label == function_list[0]) {
    // The items are picked only once the alert calls back, so the choice reflects the bag at that
    // moment.
    Alert::Show("一键分解", "是否分解所有可分解装备？", while_alive([this] { break_down(); }));
  } else {
    Alert::Show("一键出售", "是否出售所有可出售装备？", while_alive([this] { sell_all(); }));
  }
}

void panel_bag::break_down() {
  const Items taken = decomposable(SumSave::crt_bag);
  if (taken.empty()) return Alert_Dec::Show("暂无可分解装备");
  remove_items(SumSave::crt_bag, taken);
  // Three items give 3 * 2 = 6 shards; a product too large for int is held at its limit.
  const int shards = saturating_mul(shards_per_item, count_of(taken));
  Battle_Tool::grant_item(std::string(shard_name), shards);
  Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::bag_value);
  Show_Bag();
  Alert::Show("分解成功", "获得" + Show_Color::Red(shard_name) + " * " + to_text(shards));
}

void panel_bag::sell_all() {
  const Items sold = sellable(SumSave::crt_bag);
  // The total is taken from the same list that is removed, so what is paid matches what leaves the
  // bag.
  const int64_t proceeds = sale_proceeds(sold);
  remove_items(SumSave::crt_bag, sold);
  Alert_Dec::Show("出售成功，获得灵珠 " + to_text(proceeds));
  for (const int id : sale_tasks) tool_Categoryt::Base_Task(id);
  Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::bag_value);
  SumSave::crt_user_unit.verify_data(currency_unit::灵珠, proceeds);
  Show_Bag();
}

}  // namespace yunxu
