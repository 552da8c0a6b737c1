/*
 * Fills the item window with cards or a material view and carries out what the card buttons ask.
 * An entry point clears the old content and, for equipment, remembers the item in crt_bag or
 * crt_equip; the buttons then come back through the exposed names with an index. OnClick_Btn acts
 * on the bag item and OnTake_Btn on the worn one, each after checking that it is still in its
 * list. Both end in Refresh, which hides the window and redraws the open panels.
 */
#include "growth/bag/panel_equip.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/hub/game_omphalos.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/ui_manager.h"
#include "frame/widgets/equip_item.h"
#include "growth/bag/bulk_actions.h"
#include "growth/bag/show_material.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/prefabs.h"

namespace yunxu {
namespace {

/// Two cards stand side by side.
constexpr Vec2 card_cell{340, 1000};
constexpr Vec2 material_cell{640, 440};
constexpr std::array sale_tasks{1014, 1021};

// The order gives the index that OnClick_Btn receives: 0 wears, 1 locks or unlocks, 2 sells.
enum Card_Button { wear_button, lock_button, sell_button };

/// The guide's tasks that wearing an item of this kind counts, in order.
std::vector<int> wear_tasks(const std::string& kind) {
  // A 武器 gives 1009, 1012, 1002, 1013, 1042; a 玉佩 gives 1009, 1012, 1013, 1042, 1067.
  std::vector<int> tasks{1009, 1012};
  if (kind == "武器") tasks.push_back(1002);
  tasks.insert(tasks.end(), {1013, 1042});
  if (kind == "玉佩") tasks.push_back(1067);
  return tasks;
}

}  // namespace

YUNXU_COMPONENT(panel_equip);

void panel_equip::on_attach() {
  expose<int>("OnClick_Btn", [this](int index) { OnClick_Btn(index); });
  expose<int>("OnTake_Btn", [this](int index) { OnTake_Btn(index); });
  expose("Refresh", [this] { Refresh(); });
  // The hero panel, which cannot see this class, hands it the worn item by this name.
  expose<Ref<bag_item>>("Select_Equip", [this](const Ref<bag_item>& tile) { Select_Equip(tile); });
}

void panel_equip::Initialize() {
  crt_pos_equip = Find("bg_main");
  on_click(Find("Mask"), [this] { Hide(); });
}

void panel_equip::clear(Vec2 cell) {
  // Equipment cards and the material view use different cell sizes, so the grid is set anew at
  // each opening.
  GridLayout(crt_pos_equip).set_cell_size(cell);
  ClearObject(crt_pos_equip);
}

Ref<equip_item> panel_equip::add_card() {
  return Battle_Tool::Find_Prefabs("equip_item").instantiate<equip_item>(crt_pos_equip);
}

void panel_equip::add_worn_card(const ItemPtr& item) {
  if (const auto card = add_card()) {
    card->Show_take_Btn();
    card->Data(item);
  }
  crt_equip = item;
}

Ref<Show_Material> panel_equip::open_view() {
  clear(material_cell);
  return Prefab("Prefabs/panel_equip/Show_Material").instantiate<Show_Material>(crt_pos_equip);
}

void panel_equip::Init(const Ref<bag_item>& tile) {
  clear(card_cell);
  crt_bag = tile->Data();
  if (const auto card = add_card()) {
    card->Show_Info_Btn();
    card->Data(crt_bag);
  }
  for (const ItemPtr& worn : SumSave::crt_euqip) {
    // The same StdMode means the same place on the hero, so this shows what wearing the item would
    // replace; wear uses the same test.
    if (worn->StdMode == crt_bag->StdMode) add_worn_card(worn);
  }
}

void panel_equip::Select_Equip(const Ref<bag_item>& tile) {
  clear(card_cell);
  add_worn_card(tile->Data());
}

void panel_equip::Select_Material(const Ref<material_item>& cell) {
  if (const auto view = open_view()) view->Init(cell->GetItemData());
}

void panel_equip::Select_Seed(const Ref<material_item>& cell) {
  if (const auto view = open_view()) view->Init(cell->GetSeedData());
}

void panel_equip::Use_Seed(const Ref<material_item>& cell) {
  if (const auto view = open_view()) view->Init_Seed(cell->GetSeedData());
}

void panel_equip::OnClick_Btn(int index) {
  const ItemPtr item = crt_bag;
  // holds is also false for null, so no action runs without an item.
  if (!holds(SumSave::crt_bag, item)) {
    Alert_Dec::Show(std::string(item_gone));
  } else if (index == wear_button) {
    wear(item);
  } else if (index == lock_button) {
    toggle_lock(item);
  } else if (index == sell_button) {
    sell(item);
  }
  Refresh();
}

void panel_equip::OnTake_Btn(int index) {
  constexpr int take_off_button = 0;
  if (index == take_off_button) {
    if (!holds(SumSave::crt_euqip, crt_equip)) {
      Alert_Dec::Show(std::string(item_gone));
    } else {
      std::erase(SumSave::crt_euqip, crt_equip);
      SumSave::crt_bag.push_back(crt_equip);
      // The item has moved between two lists, so both are written; the notification follows
      // because the worn set has changed.
      Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::bag_value);
      Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::equip_value);
      SendNotification(NotiList::Refresh_Max_Hero_Attribute);
    }
  }
  Refresh();
}

void panel_equip::wear(const ItemPtr& item) {
  const Items taken_off = ArrayHelper::FindAll(
      SumSave::crt_euqip, [&](const ItemPtr& worn) { return worn->StdMode == item->StdMode; });
  // taken_off is a list of its own, so erasing from crt_euqip does not disturb the loop.
  for (const ItemPtr& worn : taken_off) {
    SumSave::crt_bag.push_back(worn);
    std::erase(SumSave::crt_euqip, worn);
  }
  for (const int task : wear_tasks(item->StdMode)) tool_Categoryt::Base_Task(task);
  // item refers to the caller's own copy, not to the bag's element, so it stays valid through the
  // erase and the push_back.
  std::erase(SumSave::crt_bag, item);
  SumSave::crt_euqip.push_back(item);
  Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::bag_value);
  Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::equip_value);
  SendNotification(NotiList::Refresh_Max_Hero_Attribute);
}

void panel_equip::toggle_lock(const ItemPtr& item) {
  // A refusal only leaves this method: OnClick_Btn still refreshes and hides the window.
  if (!item->lockable()) return Alert_Dec::Show("装备品质过低,无法锁定");
  item->set_locked(!item->locked());
  Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::bag_value);
}

void panel_equip::sell(const ItemPtr& item) {
  SumSave::crt_user_unit.verify_data(currency_unit::灵珠, item->price);
  Alert_Dec::Show(fmt::format("出售成功 获得灵珠{}", item->price));
  std::erase(SumSave::crt_bag, item);
  Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::bag_value);
  for (const int task : sale_tasks) tool_Categoryt::Base_Task(task);
}

void panel_equip::Refresh() {
  Hide();
  for (const Panel_List shown : {Panel_List::panel_bag, Panel_List::panel_hero}) {
    const auto panel = UI_Manager::I().existing_panel<Panel_Base>(enum_name(shown));
    // Only a panel that exists and is open is redrawn, so closing the item window does not bring
    // up the other.
    if (panel && panel->node().active()) panel->Show();
  }
}

}  // namespace yunxu
