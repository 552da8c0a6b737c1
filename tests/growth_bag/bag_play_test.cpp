// The bag, the item window, the warehouse, strengthening, synthesis and the collection book, played as a
// whole game in its own process: from the login screen, with what real fights dropped, through a restart.
#include "data/records/wallet.h"
#include "frame/common/array_helper.h"
#include "support/client.h"

namespace yunxu {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string bag_tiles = "panel_bag/bg_main/show_bag/Scroll View/Viewport/Content";
const std::string card = "panel_equip/bg_main";
const std::string stores = "panel_warehouse/Equipment/Viewport/Content";
const std::string stored = "panel_warehouse/Warehouse/Viewport/Content";

class BagPlay : public PlayTest {
 protected:
  /// Fights on the first map for so many seconds; the fight goes on until the game is put away.
  void fight(int seconds) {
    game.send("open panel_map");
    game.send("press 青石村外");
    game.send("press 进入地图");
    game.send("wait " + to_text(seconds));
  }
  /// The saved amount of a currency.
  int64_t saved(currency_unit unit) {
    const Texts amounts = split(db.sql("SELECT value FROM mo_user"), ',');
    return try_parse<int64_t>(amounts.at(to_int(unit))).value();
  }
  /// A saved list of the possessions row, one owned-item text each.
  Texts saved_list(const std::string& column) {
    Texts items = split(db.sql("SELECT " + column + " FROM mo_user_value"), ';');
    std::erase(items, "");
    return items;
  }
  Texts saved_names(const std::string& column) {
    return ArrayHelper::Select(saved_list(column),
                               [](const std::string& item) { return split(item, ' ')[0]; });
  }
  /// The kind on the card of the bag's n-th tile; the item window is closed again.
  std::string kind_of_tile(int n) {
    game.send("tap " + bag_tiles + "/#" + to_text(n));
    const std::string block = game.text(card + "/#0/show_base_need");
    game.send("tap panel_equip/close_button");
    return split(split(block, '\n').at(1), ':').at(1);
  }
};

TEST_F(BagPlay, RealLootIsWornComparedLockedSoldStoredAndStrengthenedAndStaysAfterARestart) {
  game.enter();
  fight(1200);
  game.quit();
  game.enter();
  const Texts loot = saved_names("bag_value");
  ASSERT_GE(loot.size(), 5u) << "the fight dropped too little to play with";
  const int64_t pearls = saved(currency_unit::灵珠);

  // Two items of one kind: the first is worn, and the second's card stands beside the worn one's.
  game.send("open panel_bag");
  std::map<std::string, int> first_of_kind;
  int first = -1, second = -1;
  for (int n = 0; n < static_cast<int>(loot.size()) && second < 0; ++n) {
    const auto [seen, fresh] = first_of_kind.try_emplace(kind_of_tile(n), n);
    if (!fresh) first = seen->second, second = n;
  }
  ASSERT_GE(second, 0) << "no two items of one kind dropped";
  game.send("open panel_hero");
  const std::string bare = game.text("panel_hero/bg_main/base_info");
  game.send("open panel_bag");
  game.send("tap " + bag_tiles + "/#" + to_text(first));
  const std::string worn = game.text(card + "/#0/show_name");
  game.send("press 穿戴");
  game.send("open panel_hero");
  EXPECT_NE(game.text("panel_hero/bg_main/base_info"), bare) << "wearing changed no total";
  game.send("open panel_bag");
  game.send("tap " + bag_tiles + "/#" + to_text(second - 1));
  EXPECT_EQ(game.text(card + "/#1/show_name"), worn);
  EXPECT_THAT(game.text(card + "/#1/btn_list"), "卸下");
  EXPECT_THAT(game.text(card + "/#0/btn_list"), "穿戴\n锁定\n出售");
  game.send("tap panel_equip/close_button");

  // One item goes to the warehouse, one is locked, the rest go at one stroke.
  game.send("open panel_warehouse");
  game.send("tap " + stores + "/#0");
  game.send("press 存入");
  EXPECT_EQ(game.text("panel_warehouse/Warehouse/Warehouse_quantity"), "1/60");
  game.send("open panel_bag");
  game.send("tap " + bag_tiles + "/#0");
  const std::string locked = game.text(card + "/#0/show_name");
  game.send("press 锁定");
  EXPECT_TRUE(game.sees(bag_tiles + "/#0/icon/lock"));
  game.send("press 一键出售");
  const Answer sale = game.send("confirm");
  ASSERT_EQ(sale.toasts.size(), 1u);
  EXPECT_THAT(sale.toasts[0], HasSubstr("出售成功，获得灵珠 "));
  const int64_t proceeds = try_parse<int64_t>(split(sale.toasts[0], ' ').back()).value();
  EXPECT_GT(proceeds, 0);
  EXPECT_EQ(game.text("panel_bag/bg_main/show_bag/function_list/page_info"), "1/120");
  // A locked item is spared by the sale at one stroke, not by its own 出售.
  game.send("tap " + bag_tiles + "/#0");
  EXPECT_EQ(game.text(card + "/#0/show_name"), locked);
  const Answer single = game.send("press 出售");
  ASSERT_EQ(single.toasts.size(), 1u);
  EXPECT_THAT(single.toasts[0], HasSubstr("出售成功 获得灵珠"));
  const int64_t price =
      try_parse<int64_t>(single.toasts[0].substr(single.toasts[0].rfind("灵珠") + 6)).value();

  // The worn item is strengthened once for 100.
  game.send("open offect_strengthen");
  EXPECT_EQ(game.text("offect_strengthen/info"), "强化" + worn + "需要灵珠100");
  EXPECT_THAT(game.send("press 强化").toasts, IsEmpty());
  EXPECT_EQ(game.text("offect_strengthen/info"), "强化" + worn + "需要灵珠1000");

  game.quit();
  EXPECT_EQ(saved(currency_unit::灵珠), pearls + proceeds + price - 100);
  EXPECT_THAT(saved_list("bag_value"), IsEmpty());
  EXPECT_EQ(saved_list("house_value").size(), 1u);
  ASSERT_EQ(saved_list("equip_value").size(), 1u);
  EXPECT_THAT(split(saved_list("equip_value")[0], ' '), ElementsAre(worn, "1", _, _, _, "0"));
  game.enter();
  game.send("open panel_hero");
  EXPECT_THAT(game.text("panel_hero/bg_main/bag_equips/slots"), HasSubstr("+1"));
  game.send("open panel_warehouse");
  EXPECT_EQ(game.text("panel_warehouse/Warehouse/Warehouse_quantity"), "1/60");
  EXPECT_EQ(game.text("panel_warehouse/Equipment/Equipment_quantity"), "0/120");
}

}  // namespace
}  // namespace yunxu
