// The bag, the item window, the warehouse, strengthening, synthesis and the collection book, played as a
// whole game in its own process: from the login screen, with what real fights dropped, through a restart.
#include "data/records/wallet.h"
#include "frame/common/array_helper.h"
#include "support/client.h"

namespace yunxu {
namespace {

using testing::_;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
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

  // One item goes to the warehouse with its lock, one is locked, the rest go at one stroke.
  game.send("open panel_bag");
  game.send("tap " + bag_tiles + "/#0");
  const std::string kept = game.text(card + "/#0/show_name");
  game.send("press 锁定");
  game.send("open panel_warehouse");
  game.send("tap " + stores + "/#0");
  EXPECT_EQ(game.text("panel_warehouse/equip_item/show_name"), kept);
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
  ASSERT_EQ(saved_list("house_value").size(), 1u);
  EXPECT_THAT(split(saved_list("house_value")[0], ' '), ElementsAre(kept, _, _, _, _, "1"));
  ASSERT_EQ(saved_list("equip_value").size(), 1u);
  EXPECT_THAT(split(saved_list("equip_value")[0], ' '), ElementsAre(worn, "1", _, _, _, "0"));
  game.enter();
  game.send("open panel_hero");
  EXPECT_THAT(game.text("panel_hero/bg_main/bag_equips/slots"), HasSubstr("+1"));
  game.send("open panel_warehouse");
  EXPECT_EQ(game.text("panel_warehouse/Warehouse/Warehouse_quantity"), "1/60");
  EXPECT_EQ(game.text("panel_warehouse/Equipment/Equipment_quantity"), "0/120");
}

/// Three mythic swords, a top-quality crown and a worn one, a learned skill, and an empty wallet.
const std::string poor_character = R"(
  UPDATE mo_user SET value = REPEAT('0,', 18);
  UPDATE mo_user_value SET
    bag_value = '凡铁剑 2 6 1,11,12,25,26,27 9,4,3,5,5,5 0;凡铁剑 0 6 2,13,14,24,25,26 8,5,5,4,4,4 1;凡铁剑 1 6 3,9,10,20,21,22 7,50,3,5,5,5 0;凡铁发冠 0 7 5,11,12,24,25,26,31 9,4,3,5,5,5,8 0;',
    equip_value = '凡铁发冠 0 3 5,11,12 8,5,3 0;',
    skill_value = '流云剑诀 1 0 0;',
    material_value = '灵木枝 10';
)";

struct Refusal {
  std::vector<std::string> steps;
  std::string toast;  ///< none for a refusal that says nothing
};

TEST_F(BagPlay, EveryPaidStepIsRefusedWithItsOwnTextAndChargesNothing) {
  enter_with(poor_character);
  const Texts bag = saved_list("bag_value");
  const std::string pages = db.sql("SELECT page_value FROM mo_user_value");
  const std::string hero = db.sql("SELECT hero_value FROM mo_user_hero");
  const std::vector<Refusal> refusals = {
      {{"open offect_strengthen", "press 强化"}, "灵珠不足 100"},
      {{"open offect_strengthen", "press 背包", "press 强化"}, "灵珠不足 10000"},
      {{"open offect_strengthen", "press 合成", "tap offect_strengthen/Scroll View/Viewport/Content/#0",
        "tap offect_strengthen/Scroll View/Viewport/Content/#0",
        "tap offect_strengthen/Scroll View/Viewport/Content/#0", "press 合成"},
       "灵气不足 520"},
      // A place in the bag or the warehouse that the wallet cannot pay is not bought, silently.
      {{"open panel_warehouse", "tap panel_warehouse/Equipment/Equipment_title", "confirm"}, ""},
      {{"open panel_warehouse", "tap panel_warehouse/Warehouse/Warehouse_title", "confirm"}, ""},
      {{"open panel_skill", "press 升级"}, "历练值不足"},
      {{"open panel_destinyTower", "press 刷新一次"}, "魔丸不足"},
      {{"open panel_AstrologyPlatform", "press 切换天象"}, "魔丸不足"},
      {{"open offect_Artifact", "press 宝物", "press 天机扇",
        "tap offect_Artifact/bg_main/artifact_offect/confirm"},
       "激活失败"},
  };
  for (const Refusal& refusal : refusals) {
    Texts toasts;
    for (const std::string& step : refusal.steps) toasts = game.send(step).toasts;
    EXPECT_EQ(toasts, refusal.toast.empty() ? Texts{} : Texts{refusal.toast}) << refusal.steps.back();
  }
  game.quit();
  EXPECT_THAT(split_nonempty(db.sql("SELECT value FROM mo_user"), ','), Each("0"));
  EXPECT_EQ(saved_list("bag_value"), bag);
  EXPECT_EQ(saved_list("equip_value"), Texts{"凡铁发冠 0 3 5,11,12 8,5,3 0"});
  EXPECT_EQ(saved_list("skill_value"), Texts{"流云剑诀 1 0 0"});
  EXPECT_EQ(db.sql("SELECT material_value FROM mo_user_value"), "灵木枝 10");
  EXPECT_EQ(db.sql("SELECT page_value FROM mo_user_value"), pages);
  EXPECT_EQ(db.sql("SELECT hero_value FROM mo_user_hero"), hero);
  EXPECT_EQ(db.sql("SELECT artifact_value FROM mo_user_artifact"), "");
}

TEST_F(BagPlay, MythicItemsAreSynthesisedCollectedAndBrokenDownAndStayAfterARestart) {
  enter_with(poor_character +
             "UPDATE mo_user SET value = CONCAT(REPEAT('0,', 5), '600,', REPEAT('0,', 12));");
  game.send("open panel_hero");
  const std::string before = game.text("panel_hero/bg_main/base_info");

  // Three mythic swords of one name make one sword of the top quality; the crown is not one of them.
  game.send("open offect_strengthen");
  game.send("press 合成");
  for (int chosen = 0; chosen < 3; ++chosen)
    game.send("tap offect_strengthen/Scroll View/Viewport/Content/#0");
  EXPECT_EQ(game.text("offect_strengthen/info"), "合成凡铁剑需要灵气520");
  // The tab starts over, and has nothing left to offer.
  EXPECT_THAT(game.send("press 合成").toasts, ElementsAre("合成成功", "当前无可合成装备"));

  // The new sword goes into the book, and counts for the hero.
  game.send("open panel_collect");
  game.send("tap panel_collect/collect_Scroll/Viewport/collect_items/#0");
  EXPECT_EQ(game.text("panel_collect/collect_info/collect_Title"), "凡铁剑");
  EXPECT_THAT(game.send("press 放入").toasts, ElementsAre("凡铁剑 收集成功"));
  EXPECT_EQ(game.text("panel_collect/collect_info/Put_but"), "已收集");
  EXPECT_THAT(game.send("press 已收集").toasts, ElementsAre("该物品已收集"));
  game.send("open panel_hero");
  EXPECT_NE(game.text("panel_hero/bg_main/base_info"), before) << "the collected entry added nothing";

  // The crown breaks down into two shards.
  game.send("open panel_bag");
  game.send("press 一键分解");
  const Answer broken = game.send("confirm");
  ASSERT_THAT(broken.boxes,
              ElementsAre(Field(&Answer::Box::title, "一键分解"), Field(&Answer::Box::title, "分解成功")));
  EXPECT_EQ(broken.boxes[1].text, "获得绝世碎片 * 2");
  EXPECT_THAT(game.send("press 一键分解").toasts, IsEmpty());
  EXPECT_THAT(game.send("confirm").toasts, ElementsAre("暂无可分解装备"));

  game.quit();
  EXPECT_EQ(saved(currency_unit::灵气), 80);
  EXPECT_THAT(saved_list("bag_value"), IsEmpty());
  EXPECT_EQ(db.sql("SELECT collect_value FROM mo_user_collect"), "凡铁剑 1");
  EXPECT_THAT(db.sql("SELECT material_value FROM mo_user_value"), HasSubstr("绝世碎片 2"));
  game.enter();
  game.send("open panel_collect");
  game.send("tap panel_collect/collect_Scroll/Viewport/collect_items/#0");
  EXPECT_EQ(game.text("panel_collect/collect_info/Put_but"), "已收集");
}

}  // namespace
}  // namespace yunxu
