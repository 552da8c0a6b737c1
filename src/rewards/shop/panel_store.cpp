/*
 * Runs the shop window from tab to purchase. A tab lists its offers, a tapped offer opens the
 * dialog, and BuyItem checks the pill and quota rules before it takes the price and grants the
 * item. buy_item, buy_num and typed carry the choice between these steps, so SpecialItems and
 * QuotaComplete need an offer chosen first.
 */
#include "rewards/shop/panel_store.h"

#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/material_item.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/prefabs.h"
#include "rules/rules/timed_buffs.h"

namespace yunxu {

YUNXU_COMPONENT(panel_store);
YUNXU_COMPONENT(store_item);

namespace {

constexpr int guide_wolf_pass = 1050;
constexpr int guide_experience_pill = 1051;

}  // namespace

void panel_store::Initialize() {
  list = Find("store_item/Viewport/Content");
  but = Find("but");
  dialog = Find("store_item_buy");
  inputField = Find<InputField>("store_item_buy/inputField");
  title = Find<Text>("store_item_buy/buy_item_Title/Title");
  quota = Find<Text>("store_item_buy/buy_text");
  points = Find<Text>("OfflinePoints_Text/Text");
  on_click(but, [this] { CloseBuyInterface(); });
  on_click(Find("store_item_buy/close_buy"), [this] { CloseBuyInterface(); });
  inputField.on_submit(this, [this](const std::string& text) { OnInputChanged(text); });
  on_click(Find("store_item_buy/buy_btn"), [this] { BuyItem(); });
  CloseBuyInterface();
  const Node tab_row = Find("store_type");
  ClearObject(tab_row);
  for (int i = 0; i < count_of(type_name); ++i) {
    const auto tab = Battle_Tool::Find_Prefabs("btn_item").instantiate<btn_item>(tab_row);
    if (!tab) continue;
    tab->Show(i, type_name.at(static_cast<std::size_t>(i)));
    on_click(tab->node(), [this, i] { ShowItem(i); });
    tabs.push_back(tab);
  }
  // Comes last, once the list node is found and the tabs exist to be highlighted.
  ShowItem(0);
}

void panel_store::ShowItem(int index) {
  for (const auto& tab : tabs) {
    if (tab) tab->Selected(tab->index == index);
  }
  // The list is emptied before the glory check, so a refused tab shows no offers left over from
  // the previous one.
  ClearObject(list);
  if (index == glory_tab && SumSave::crt_accumulatedrewards.SetRecharge().vip_lv < shop::glory_tab_level)
    return Alert_Dec::Show("当前荣耀等级暂无商品");
  const Prefab& row_prefab = Battle_Tool::Find_Prefabs("store_item");
  for (const db_store_vo& offer : SumSave::db_stores_list) {
    // Tabs count from 0 and store_Type from 1: tab 3, the glory shop, lists the offers of type 4.
    if (offer.store_Type != index + 1) continue;
    const auto row = row_prefab.instantiate<store_item>(list);
    if (!row) continue;
    row->Init(offer);
    // The handler keeps a reference into db_stores_list, and ShowItemInfo stores its address, so
    // the list must not be rebuilt while the rows or the dialog are in use.
    on_click(row->node(), [this, &offer] { ShowItemInfo(offer); });
  }
}

void panel_store::on_frame() {
  const auto amount = [](currency_unit unit) {
    return fmt::format("{}:{}", enum_name(unit),
                       FormatNumberToChineseUnit(SumSave::crt_user_unit.amount(unit)));
  };
  points.set_text(amount(currency_unit::离线积分) + "\n" + amount(currency_unit::试炼积分));
}

void panel_store::ShowItemInfo(const db_store_vo& item) {
  but.set_active(true);
  dialog.set_active(true);
  title.set_text(item.ItemName);
  buy_item = &item;
  const std::optional<int> left = shop::remaining_quota(item);
  quota.set_text(left ? fmt::format("购买数量:\n{}/{}", *left, item.ItemMaxQuantity) : " ");
}

void panel_store::OnInputChanged(const std::string& newText) {
  std::string cleaned = shop::quantity_digits(newText);
  const std::optional<int> left = buy_item ? shop::remaining_quota(*buy_item) : std::nullopt;
  // With 3 left, a typed 7 becomes 3. An offer without a quota has no value in left, so its number
  // is not lowered.
  if (const auto number = try_parse<int>(cleaned); number && left && *number > *left) {
    cleaned = to_text(std::max(*left, 0));
    Alert_Dec::Show("超过最大购买数量");
  }
  if (cleaned != newText) inputField.set_text(cleaned);
  typed = cleaned;
  // quantity_of turns an empty text or 0 into 1, so with a used-up quota buy_num is still 1 and
  // BuyItem has to refuse by the quota itself.
  buy_num = shop::quantity_of(cleaned);
}

void panel_store::show_quantity(int quantity) {
  buy_num = quantity;
  // typed is kept equal to the field; otherwise BuyItem would take the text for a new entry and
  // clean it again.
  typed = to_text(quantity);
  inputField.set_text(typed);
}

int panel_store::exceedNum(int num) {
  const int left = buy_item ? buy_item->ItemMaxQuantity - num : 0;
  // The quantity stays at least one; a quota that is used up refuses the purchase instead.
  if (left < buy_num && left >= 1) show_quantity(left);
  return left;
}

void panel_store::BuyItem() {
  if (!buy_item) return;
  // The field may still hold the focus, with its text not yet cleaned.
  if (const std::string text = inputField.text(); text != typed) OnInputChanged(text);
  const db_store_vo& offer = *buy_item;
  if (shop::outranked_pill(offer.ItemName)) return Alert_Dec::Show("更高级丹药生效中");
  const bool limited = offer.ItemMaxQuantity > 0;
  const int bought = shop::bought_today(offer);
  // exceedNum may lower buy_num, so it runs before the price is worked out: with a quota of 10, 8
  // bought and 5 asked for, 2 are left and only 2 are charged.
  if (limited && exceedNum(bought) <= 0)
    return Alert_Dec::Show("限购商品 " + offer.ItemName + " 无购买次数 ");
  NeedConsumables(offer.unit, shop::total_price(buy_num, offer.ItemPrice));
  if (!RefreshConsumables()) return Alert_Dec::Show("购买失败");
  if (!limited) return SpecialItems();
  // The count rises only once the payment has gone through, and by the quantity as lowered above:
  // 8 + 2 = 10.
  SumSave::crt_needlist.store_value_dic[offer.ItemName] = saturating_add(bought, buy_num);
  QuotaComplete();
}

void panel_store::QuotaComplete() {
  SumSave::crt_needlist.MysqlData();
  SpecialItems();
  Alert_Dec::Show(fmt::format("{}X{} 购买成功(限购物品) ", buy_item->ItemName, buy_num));
  // Opening the offer again redraws the quota text from the count just stored.
  ShowItemInfo(*buy_item);
}

void panel_store::SpecialItems() {
  const std::string& name = buy_item->ItemName;
  // A pill ends the weaker ones of its kind; the two packs pay their currency; anything else is an item.
  Battle_Tool::BuffAcquisition(name, buy_num, 1);
  if (name == "1亿灵珠") Alert_Dec::Show(fmt::format("{}X{} 购买成功 ", name, buy_num));
  Alert_Dec::Show(fmt::format("购买{} * {} 成功", name, buy_num));
  ShopPurchaseTask(*buy_item);
}

void panel_store::ShopPurchaseTask(const db_store_vo& item) {
  if (item.ItemName == "血牙狼窟通行证") tool_Categoryt::Base_Task(guide_wolf_pass);
  // The match is on part of the name, so the 下品, 中品 and 上品 pills all count.
  if (contains(item.ItemName, "经验丹")) tool_Categoryt::Base_Task(guide_experience_pill);
}

void panel_store::CloseBuyInterface() {
  dialog.set_active(false);
  but.set_active(false);
}

void store_item::on_attach() {
  baseinfo = Find<Text>("info");
  icon = Find("icon");
}

void store_item::Init(const db_store_vo& store) {
  baseinfo.set_text(fmt::format("{}\n单价{} {}\n{}", Show_Color::White(store.ItemName),
                                FormatNumberToChineseUnit(store.ItemPrice), store.unit,
                                Show_Color::Green("购买")));
  show_cell(store.ItemName);
}

void store_item::PetInit(const NamedCount& item, const std::string& /*unit*/) {
  node().set("centered", true);
  baseinfo.set_text(Show_Color::White(item.first));
  show_cell(item.first);
}

void store_item::show_cell(const std::string& name) {
  ClearObject(icon);
  if (const auto cell = Battle_Tool::Find_Prefabs("material_item").instantiate<material_item>(icon))
    cell->Init({name, 1});
}

}  // namespace yunxu
