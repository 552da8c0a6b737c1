/*
 * Runs the lottery window: issue buttons, the prizes of the chosen issue, the coins and the
 * milestone overlay. The chosen button's index is the issue number, and both the row of prizes and
 * the draw counts are found by it. A draw checks the stock, takes the coins, then picks and grants
 * one prize at a time, and redraws the counts at the end. The rules of stock and chance lie in the
 * fate functions; this code orders the steps and shows the results.
 */
#include "rewards/lottery/panel_fatePalace.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/ui/alert.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/alert_icon.h"
#include "frame/ui/ui_manager.h"
#include "rewards/lottery/fate_draws.h"
#include "rules/rules/prefabs.h"

#include <string>

namespace yunxu {

YUNXU_COMPONENT(panel_fatePalace);
YUNXU_COMPONENT(fate_item);

namespace {

constexpr int first_issue = 1;
/// The prize kinds, in the order the prizes are shown: items, currencies, heroes.
constexpr std::array shown_kinds{1, 2, 3};

}  // namespace

void panel_fatePalace::Initialize() {
  designatedTime_items = Find("designatedTime_items/Viewport/Content");
  fale_items = Find("fale_items/Viewport/Content");
  LotteryAttribute = Find("LotteryAttribute");
  AttributeText = Find<Text>("LotteryAttribute/Attribute/Viewport/Text");
  coins = Find<Text>("coins");
  on_click(Find("Single_draw"), [this] { Single_draw(); });
  on_click(Find("Ten_consecutive_draws"), [this] { Ten_consecutive_draws(); });
  on_click(Find("Lottery_attribute"), [this] { OpenLotteryAttribute(); });
  on_click(Find("LotteryAttribute/CloseAttribute"), [this] { LotteryAttribute.set_active(false); });
  on_click(Find("LotteryAttribute/close_button"), [this] { LotteryAttribute.set_active(false); });

  // The nodes above must be found first, because choosing an issue at the end of this method
  // already fills fale_items.
  ClearObject(designatedTime_items);
  const Prefab& button_prefab = Battle_Tool::Find_Prefabs("btn_item");
  Ref<btn_item> first;
  for (const db_fate_vo& row : SumSave::db_fate_list) {
    const auto button = button_prefab.instantiate<btn_item>(designatedTime_items);
    if (!button) continue;
    button->Show(row.fate_id, fmt::format("第{}期", row.fate_id));
    on_click(button->node(), [this, button] {
      if (button) On_btn_item_click(*button);
    });
    // The first button made is the fallback; the button of first_issue replaces it wherever it
    // stands in the table.
    if (!first || row.fate_id == first_issue) first = button;
  }
  if (first) On_btn_item_click(*first);
  LotteryAttribute.set_active(false);
}

void panel_fatePalace::Show() {
  Panel_Base::Show();
  show_coins();
}

const user_needlist_vo::FateDraws* panel_fatePalace::draws() const {
  return SumSave::crt_needlist.fate_value_dic.find(issue());
}

void panel_fatePalace::On_btn_item_click(btn_item& item) {
  if (current_designated) current_designated->Selected(false);
  current_designated = &item;
  item.Selected(true);
  // The button's issue number names its row; a table whose numbers skip finds the row all the same.
  current_row = ArrayHelper::FindBy(SumSave::db_fate_list, &db_fate_vo::fate_id, item.index);
  show_prizes();
}

void panel_fatePalace::show_prizes() {
  ClearObject(fale_items);
  if (!current_row) return;
  const Prefab& cell_prefab = Battle_Tool::Find_Prefabs("fate_item");
  // One pass over the prizes for each kind groups them by kind and keeps the table's order within
  // a kind. A prize of a kind outside shown_kinds gets no cell.
  for (const int kind : shown_kinds) {
    for (const db_fate_vo::Prize& prize : current_row->fate_value_list) {
      if (prize.kind != kind) continue;
      const auto cell = cell_prefab.instantiate<fate_item>(fale_items);
      if (!cell) continue;
      cell->Init(prize, fate::drawn(draws(), prize));
      // The handler holds copies of the name and quantity, so a click does not depend on the prize
      // row.
      on_click(cell->node(), [name = prize.name, quantity = prize.quantity] {
        Alert::Show(name, fmt::format("{}*{}", name, quantity));
      });
    }
  }
}

void panel_fatePalace::show_coins() {
  coins.set_text(fmt::format("{}: {}", coin, SumSave::crt_bag_resources.count(coin)));
}

void panel_fatePalace::draw(int count) {
  if (!current_row) return;
  const auto& prizes = current_row->fate_value_list;
  // Tested before the coins are taken: with 9 drawable prizes left, a draw of ten is refused as a
  // whole.
  if (fate::draws_left(prizes, draws(), false) < count || fate::draws_left(prizes, draws(), true) < count)
    return Alert_Dec::Show("该期数奖励不足");
  // The price is one coin a draw, asked for in one sum; without it nothing is drawn.
  NeedConsumables(coin, count);
  if (!RefreshConsumables()) return Alert_Dec::Show("命运金币不足");
  std::vector<NamedCount> won;
  for (int i = 0; i < count; ++i) {
    // The counts are looked up anew for each draw. The first GetRewards of an issue creates them,
    // so a pointer taken before the loop could stay null and hide the stock already used.
    const db_fate_vo::Prize& prize = prizes.at(static_cast<std::size_t>(fate::draw(prizes, draws())));
    fate::GetRewards(issue(), prize);
    won.emplace_back(prize.name, prize.quantity);
  }
  // The draws may have reached a milestone of the issue.
  SendNotification(NotiList::Refresh_Max_Hero_Attribute);
  Alert_Icon::Show(won);
  show_prizes();
  show_coins();
}

void panel_fatePalace::OpenLotteryAttribute() {
  LotteryAttribute.set_active(true);
  AttributeText.set_text(fate::milestone_text(issue(), fate::NumberOfLuckyDraws(draws())));
}

void fate_item::on_attach() {
  item_image = Find<Image>("item_image");
  quantity = Find<Text>("quantity");
  number = Find<Text>("number");
}

void fate_item::Init(const db_fate_vo::Prize& prize, int num) {
  item_image.set_sprite(UI_Manager::GetEquipSprite(prize.name));
  node().set("caption", prize.name);
  quantity.set_text(std::to_string(prize.quantity));
  // The number drawn comes first: 3/10 means three drawn, not three left.
  number.set_text(fmt::format("{}/{}", num, prize.stock));
}

}  // namespace yunxu
