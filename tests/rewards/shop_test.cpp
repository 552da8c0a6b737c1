// The shop: tabs, the buy dialog, quotas, pills and packs, played through the driver.
#include "data/records/sum_save.h"
#include "rewards/shop/panel_store.h"
#include "rewards/shop/shop_rules.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(ShopRules, TheQuantityKeepsItsFirstThreeDigitsAndBuysAtLeastOne) {
  // Characters other than the ASCII digits are skipped, not treated as the end: "a1b2c3d4" gives
  // "123", and the full-width five in the last case is dropped. Leading zeros stay, as the text is
  // only filtered here.
  const std::pair<const char*, const char*> cases[] = {
      {"a1b2c3d4", "123"}, {"abc", ""}, {"0", "0"}, {"007", "007"}, {"５5", "5"}};
  for (const auto& [typed, digits] : cases) EXPECT_EQ(shop::quantity_digits(typed), digits) << typed;
  // No digits and zero both count as one, so a purchase never has a quantity of 0. Three digits
  // put the upper end at 999.
  EXPECT_EQ(shop::quantity_of(""), 1);
  EXPECT_EQ(shop::quantity_of("0"), 1);
  EXPECT_EQ(shop::quantity_of("000"), 1);
  EXPECT_EQ(shop::quantity_of("999"), 999);
  // The price alone fits in 32 bits but the product does not, so the multiplication has to be done
  // in 64.
  EXPECT_EQ(shop::total_price(999, 2'000'000'000), int64_t{1'998'000'000'000});
}

// Opens the shop with a known wallet before each test: 100,000 魔丸 and 10,000,000 灵珠. The tests
// compare against these round sums, or against an amount read just before a purchase.
class Shop : public DataTest {
 protected:
  Shop() {
    EXPECT_TRUE(load());
    SumSave::crt_user_unit.verify_data(currency_unit::魔丸, 100'000);
    // verify_data adds to what is held, so the loaded amount is subtracted to land on exactly
    // 10,000,000.
    SumSave::crt_user_unit.verify_data(currency_unit::灵珠, 10'000'000 - held(currency_unit::灵珠));
    window = make("Prefabs/panel_hall/panel_store").component<panel_store>();
    step();
    window->Show();
    send("confirm");
  }

  static int64_t held(currency_unit unit) { return SumSave::crt_user_unit.amount(unit); }
  static int bought(const std::string& name) {
    // An offer not bought yet has no entry, which reads as 0.
    return SumSave::crt_needlist.store_value_dic.value_or(name, 0);
  }
  /// Opens an offer of the tab shown, and buys it in that quantity.
  Answer buy(const std::string& offer, const std::string& quantity = "") {
    // A dialog left open by an earlier purchase is closed first, so buy() can be called several
    // times in a row.
    if (sees("store_item_buy")) send("tap store_item_buy/close_buy");
    send("press " + offer);
    Texts typed;
    // Without a quantity the input field is left alone and keeps what was typed for an earlier
    // purchase. It is not reset to one.
    if (!quantity.empty()) typed = send("set store_item_buy/inputField " + quantity).toasts;
    Answer bought = send("tap store_item_buy/buy_btn");
    // Typing can raise a toast of its own, such as the one for going over the quota. Those go in
    // front, so the list reads in the order the toasts appeared.
    bought.toasts.insert(bought.toasts.begin(), typed.begin(), typed.end());
    return bought;
  }
  std::string quota() { return text("store_item_buy/buy_text"); }

  Ref<panel_store> window;
};

TEST_F(Shop, TabsListTheirOffersAndTheGloryTabWaitsForLevelFour) {
  EXPECT_THAT(text("panel_store/store_item"), HasSubstr("下品经验丹\n单价10 魔丸\n购买"));
  send("tap store_type/#1");
  EXPECT_THAT(text("panel_store/store_item"), HasSubstr("1亿灵珠\n单价500 魔丸"));
  EXPECT_THAT(send("tap store_type/#3").toasts, ElementsAre("当前荣耀等级暂无商品"));
  EXPECT_EQ(text("panel_store/store_item"), "暂无商品");
  // Set on the record directly. The tab checks the points when it is tapped, so tapping it again
  // is enough to open it.
  SumSave::crt_accumulatedrewards.sum_recharge = 300;
  EXPECT_THAT(send("tap store_type/#3").toasts, IsEmpty());
  EXPECT_THAT(text("panel_store/store_item"), HasSubstr("白泽蛋"));
  EXPECT_EQ(text("OfflinePoints_Text"), "离线积分:\n试炼积分:");
  SumSave::crt_user_unit.verify_data(currency_unit::离线积分, 12345);
  // The line of points follows the wallet on the next step, without a tap or a new showing. 12345
  // is written in units of 万, ten thousand, with two decimals: 1.23万.
  step();
  EXPECT_EQ(text("OfflinePoints_Text"), "离线积分:1.23万\n试炼积分:");
}

TEST_F(Shop, AQuotaIsCountedAndLowersTheQuantityToWhatIsLeft) {
  send("tap store_type/#1");
  send("press 命运金币");
  EXPECT_EQ(quota(), "购买数量:\n5/5");
  EXPECT_THAT(buy("命运金币", "2").toasts,
              ElementsAre("购买命运金币 * 2 成功", "命运金币X2 购买成功(限购物品) "));
  // Gives no quantity, so the field still holds the 2 from the purchase before. Two more coins are
  // bought and 5 - 2 - 2 leaves 1.
  buy("命运金币");
  EXPECT_EQ(quota(), "购买数量:\n1/5");
  // Typed above the quota, the quantity is cut back to what is left.
  EXPECT_THAT(buy("命运金币", "3").toasts,
              ElementsAre("超过最大购买数量", "购买命运金币 * 1 成功", "命运金币X1 购买成功(限购物品) "));
  // The cut is written back into the field, so the player sees the quantity that was really
  // bought. The total is 2 + 2 + 1 = 5.
  EXPECT_EQ(InputField(window->node().find("store_item_buy/inputField")).text(), "1");
  EXPECT_EQ(bought("命运金币"), 5);
  EXPECT_EQ(SumSave::crt_bag_resources.count("命运金币"), 5);
  EXPECT_EQ(held(currency_unit::魔丸), 100'000 - 5 * 50);
  // With nothing left the purchase is refused outright, and the next line checks that the wallet
  // was not charged.
  EXPECT_THAT(send("tap store_item_buy/buy_btn").toasts, ElementsAre("限购商品 命运金币 无购买次数 "));
  EXPECT_EQ(held(currency_unit::魔丸), 100'000 - 5 * 50);
  // The count is saved with the purchase.
  EXPECT_TRUE(save());
  EXPECT_EQ(db.sql("SELECT store_value FROM mo_user_needlist"), "命运金币 5");
}

TEST_F(Shop, PacksPayTheirCurrencyAndAQuantityOfNothingBuysOne) {
  send("tap store_type/#1");
  EXPECT_THAT(buy("1亿灵珠", "2").toasts,
              ElementsAre("1亿灵珠X2 购买成功 ", "购买1亿灵珠 * 2 成功", "1亿灵珠X2 购买成功(限购物品) "));
  // Two packs of 100,000,000 on top of the 10,000,000 from the fixture.
  EXPECT_EQ(held(currency_unit::灵珠), 210'000'000);
  // Text without digits and a plain 0 each buy a single pack, so the two purchases give 2 * 2000
  // and cost 2 * 20.
  EXPECT_THAT(buy("2000历练值", "abc").toasts,
              ElementsAre("购买2000历练值 * 1 成功", "2000历练值X1 购买成功(限购物品) "));
  EXPECT_THAT(buy("2000历练值", "0").toasts,
              ElementsAre("购买2000历练值 * 1 成功", "2000历练值X1 购买成功(限购物品) "));
  EXPECT_EQ(held(currency_unit::历练), 4000);
  EXPECT_EQ(held(currency_unit::魔丸), 100'000 - 1000 - 40);
}

TEST_F(Shop, ARefusedOrUnpaidPurchaseCostsNothing) {
  // A running pill of the same kind with the higher strength 3. The weaker one must be refused
  // before anything is paid or added.
  SumSave::crt_player_buff.player_Buffs["上品历练丹"] = {SumSave::nowtime, 60, 3, State_List::历练丹};
  EXPECT_THAT(buy("下品历练丹").toasts, ElementsAre("更高级丹药生效中"));
  EXPECT_EQ(held(currency_unit::魔丸), 100'000);
  EXPECT_EQ(SumSave::crt_player_buff.player_Buffs.size(), 1u);
  // 宠物口粮 costs 20000 灵珠 each: 999 of them are more than the wallet holds.
  EXPECT_THAT(buy("宠物口粮", "999").toasts, ElementsAre("购买失败"));
  // The price would be 999 * 20,000 = 19,980,000. The purchase fails as a whole: no part of the
  // quantity is sold and nothing is taken.
  EXPECT_EQ(held(currency_unit::灵珠), 10'000'000);
  EXPECT_THAT(buy("宠物口粮", "2").toasts, ElementsAre("购买宠物口粮 * 2 成功"));
  EXPECT_EQ(SumSave::crt_bag_resources.count("宠物口粮"), 2);
}

TEST_F(Shop, AStrongerPillEndsTheWeakerOnesAndTheSamePillIsExtended) {
  auto& buffs = SumSave::crt_player_buff.player_Buffs;
  buffs["下品经验丹"] = {SumSave::nowtime, 60, 1.5f, State_List::经验丹};
  buffs["中品经验丹"] = {SumSave::nowtime, 60, 2, State_List::经验丹};
  // Both weaker pills of the kind are ended, each with its own toast, before the purchase is
  // reported.
  EXPECT_THAT(buy("上品经验丹").toasts,
              ElementsAre("下品经验丹失效", "中品经验丹失效", "购买上品经验丹 * 1 成功"));
  ASSERT_EQ(buffs.size(), 1u);
  // The new pill runs for its own 60 minutes; the time left on the ended ones is not carried over.
  EXPECT_EQ(buffs.at("上品经验丹").minutes, 60);
  // A start in the past tells an extension from a restart: extending keeps this start and only
  // lengthens the pill, 60 + 2 * 60 = 180 minutes.
  const DateTime start = SumSave::nowtime - 600;
  buffs["中品历练丹"] = {start, 60, 2, State_List::历练丹};
  buy("中品历练丹", "2");
  EXPECT_EQ(buffs.at("中品历练丹").start, start);
  EXPECT_EQ(buffs.at("中品历练丹").minutes, 180);
  EXPECT_EQ(held(currency_unit::魔丸), 100'000 - 80 - 60);
  EXPECT_TRUE(save());
  EXPECT_THAT(db.sql("SELECT player_Buff FROM user_player_buff"), HasSubstr("中品历练丹"));
}

TEST_F(Shop, EachTabSellsForItsOwnCurrencyUpToItsQuota) {
  SumSave::crt_user_unit.verify_data(currency_unit::离线积分, 1000);
  SumSave::crt_user_unit.verify_data(currency_unit::试炼积分, 1000);
  // Opens the glory tab, which the fourth case needs.
  SumSave::crt_accumulatedrewards.sum_recharge = 300;
  struct Case {
    int tab;
    const char* offer;
    currency_unit unit;
    int64_t price;
  };
  const Case cases[] = {{0, "天麻种子", currency_unit::灵珠, 2000},
                        {1, "灵狐蛋", currency_unit::魔丸, 100},
                        {2, "妖兽内丹", currency_unit::离线积分, 50},
                        {3, "白泽蛋", currency_unit::魔丸, 1000},
                        {4, "万鸦壶", currency_unit::试炼积分, 500}};
  for (const Case& sold : cases) {
    // Needed although buy() closes the dialog too, because here the tab is tapped before buy()
    // runs.
    if (sees("store_item_buy")) send("tap store_item_buy/close_buy");
    send(fmt::format("tap store_type/#{}", sold.tab));
    // Read anew for each case, since two of the tabs are paid in 魔丸 and the earlier purchase has
    // already lowered it.
    const int64_t before = held(sold.unit);
    buy(sold.offer);
    EXPECT_EQ(held(sold.unit), before - sold.price) << sold.offer;
    EXPECT_EQ(SumSave::crt_bag_resources.count(sold.offer), 1) << sold.offer;
  }
  // The last three had a quota of one.
  EXPECT_THAT(buy("万鸦壶").toasts, ElementsAre("限购商品 万鸦壶 无购买次数 "));
  // The tab of the last case is still shown after the loop, so the repeated purchase meets the
  // used-up quota and the bag keeps its single item.
  EXPECT_EQ(SumSave::crt_bag_resources.count("万鸦壶"), 1);
}

}  // namespace
}  // namespace yunxu
