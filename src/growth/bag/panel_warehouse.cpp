/*
 * Shows the bag and the warehouse as two tile lists, moves items between them and sells extra
 * places in either. A tap on a tile opens one shared card, which is told the direction of the
 * move. The move checks the live lists in SumSave, changes them and ends in Refresh, which puts
 * the card away and redraws both sides. A sale goes from a title tap through a priced offer to a
 * confirm step that works the price out again before paying.
 */
#include "growth/bag/panel_warehouse.h"

#include "data/records/sum_save.h"
#include "frame/hub/game_omphalos.h"
#include "frame/ui/alert.h"
#include "frame/ui/alert_dec.h"
#include "growth/bag/bulk_actions.h"
#include "growth/bag/capacity.h"
#include "growth/bag/panel_equip.h"
#include "rules/rules/prefabs.h"

namespace yunxu {
namespace {

using Pages = user_base_Resources_vo;

int bag_capacity() { return SumSave::crt_resources.bag_capacity(); }
int warehouse_capacity() { return SumSave::crt_resources.warehouse_capacity(); }
std::optional<int64_t> bag_cost() {
  return bag_expansion_cost(bag_capacity(), SumSave::limit(Limit::bag_capacity));
}
std::optional<int64_t> warehouse_cost() {
  return warehouse_expansion_cost(warehouse_capacity(), SumSave::limit(Limit::warehouse_capacity));
}

}  // namespace

YUNXU_COMPONENT(panel_warehouse);

// Registers both moves by name, each taking the item as its argument.
void panel_warehouse::on_attach() {
  expose<ItemPtr>("OnHousedeposit_Btn", [this](const ItemPtr& item) { OnHousedeposit_Btn(item); });
  expose<ItemPtr>("OnTakeOut_Btn", [this](const ItemPtr& item) { OnTakeOut_Btn(item); });
}

void panel_warehouse::on_create() {
  Equipment = Find<ScrollList>("Equipment").content();
  Warehouse = Find<ScrollList>("Warehouse").content();
  Warehouse_quantity = Find<Text>("Warehouse/Warehouse_quantity");
  Equipment_quantity = Find<Text>("Equipment/Equipment_quantity");
  card_mask = Find("card_mask");
  on_click(card_mask, [this] { Refresh(); });
  // One hidden card serves all the tiles. It can be null, so Refresh and Show_Bag_item test it
  // before use.
  crt_euqip = Battle_Tool::Find_Prefabs("equip_item").instantiate<equip_item>(node());
  if (crt_euqip) crt_euqip->node().set_active(false);
  on_click(Find("Equipment/Equipment_title"), [this] { OnEquipment(); });
  on_click(Find("Warehouse/Warehouse_title"), [this] { OnWarehouse(); });
}

void panel_warehouse::Show() {
  Base_Mono::Show();
  Refresh();
}

void panel_warehouse::Refresh() {
  card_mask.set_active(false);
  if (crt_euqip) crt_euqip->node().set_active(false);
  ShowEquipment();
  ShowWarehouse();
  ShowQuantity();
}

// Sorts the list it is given in place, so drawing the panel reorders crt_bag and crt_house
// themselves, highest quality first. Each tile's tap carries `deposit`: true for the bag's tiles,
// false for the warehouse's.
void panel_warehouse::show_list(TileList& tiles, Items& items, const Node& content, bool deposit) {
  ArrayHelper::OrderDescding(items, [](const ItemPtr& item) { return item->quality(); });
  tiles.show(content, items, *this,
             [this, deposit](const Ref<bag_item>& tile) { Show_Bag_item(tile, deposit); });
}

void panel_warehouse::ShowEquipment() { show_list(bag_tiles_, SumSave::crt_bag, Equipment, true); }
void panel_warehouse::ShowWarehouse() { show_list(house_tiles_, SumSave::crt_house, Warehouse, false); }

void panel_warehouse::ShowQuantity() {
  Warehouse_quantity.set_text(fmt::format("{}/{}", SumSave::crt_house.size(), warehouse_capacity()));
  Equipment_quantity.set_text(fmt::format("{}/{}", SumSave::crt_bag.size(), bag_capacity()));
}

void panel_warehouse::Show_Bag_item(const Ref<bag_item>& tile, bool deposit) {
  if (!crt_euqip) return;
  card_mask.set_active(true);
  crt_euqip->node().set_active(true);
  // Comes to the front so that the card lies above the mask, and a tap on the card does not put it
  // away.
  crt_euqip->node().move_to_front();
  crt_euqip->node().set_local_position({});
  crt_euqip->Show_House_Btn(deposit);
  crt_euqip->Data(tile->Data());
}

// Looks the item up again, since the card may still show one that has left the bag. With 30
// places, 29 stored items let one more in and 30 do not. Both refusals leave the lists unchanged.
void panel_warehouse::OnHousedeposit_Btn(const ItemPtr& item) {
  if (!holds(SumSave::crt_bag, item)) {
    Alert_Dec::Show(std::string(item_gone));
  } else if (count_of(SumSave::crt_house) >= warehouse_capacity()) {
    Alert_Dec::Show("仓库已满，无法放入");
  } else {
    std::erase(SumSave::crt_bag, item);
    SumSave::crt_house.push_back(item);
    // The item left one list and entered the other, so both are written; with only one written,
    // the two records would disagree about where it is.
    Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::bag_value);
    Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::house_value);
  }
  Refresh();
}

void panel_warehouse::OnTakeOut_Btn(const ItemPtr& item) {
  if (!holds(SumSave::crt_house, item)) {
    Alert_Dec::Show(std::string(item_gone));
  } else if (count_of(SumSave::crt_bag) >= bag_capacity()) {
    Alert_Dec::Show("背包已满，无法放入");
  } else {
    std::erase(SumSave::crt_house, item);
    SumSave::crt_bag.push_back(item);
    Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::bag_value);
    Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::house_value);
  }
  Refresh();
}

void panel_warehouse::OnEquipment() {
  if (bag_capacity() >= SumSave::limit(Limit::bag_capacity)) return Alert_Dec::Show("背包扩容已满");
  const auto cost = bag_cost();
  if (!cost) return;
  // The quoted price is copied into the callback, so that the confirm step can compare it with the
  // price at that time.
  Alert::Show("扩容背包", fmt::format("扩容背包和材料包\n消耗魔丸 * {}", *cost),
              while_alive([this, offered = *cost] { confirmEquipment(offered); }));
}

void panel_warehouse::OnWarehouse() {
  if (warehouse_capacity() >= SumSave::limit(Limit::warehouse_capacity))
    return Alert_Dec::Show("仓库扩容已满");
  const auto cost = warehouse_cost();
  if (!cost) return;
  Alert::Show("扩容仓库", fmt::format("扩容仓库\n消耗灵气 * {}", *cost),
              while_alive([this, offered = *cost] { confirmWarehouse(offered); }));
}

// The offer was made earlier, and another place may have been bought since: a price that has changed is
// offered anew. A wallet that cannot pay buys nothing, and says nothing.
void panel_warehouse::confirmEquipment(int64_t offered) {
  const auto cost = bag_cost();
  if (!cost) return Alert_Dec::Show("背包扩容已满");
  // With an offer of 100 and a present price of 200, nothing is paid and a new offer opens at 200.
  if (*cost != offered) return OnEquipment();
  NeedConsumables(currency_unit::魔丸, *cost);
  // The place is added only after the payment; on false the method leaves before SetPage.
  if (!RefreshConsumables()) return;
  SumSave::crt_resources.SetPage(Pages::bag_page);
  Alert_Dec::Show("扩容成功");
  Refresh();
}

// Follows confirmEquipment step for step, but pays in 灵气 and adds a warehouse place.
void panel_warehouse::confirmWarehouse(int64_t offered) {
  const auto cost = warehouse_cost();
  if (!cost) return Alert_Dec::Show("仓库扩容已满");
  if (*cost != offered) return OnWarehouse();
  NeedConsumables(currency_unit::灵气, *cost);
  if (!RefreshConsumables()) return;
  SumSave::crt_resources.SetPage(Pages::warehouse_page);
  Alert_Dec::Show("扩容成功");
  Refresh();
}

}  // namespace yunxu
