// The fate palace: weighted draws within each prize's stock, paid in fate coins, the milestones they unlock,
// and the rare prizes that every player hears of.
#include "data/records/sum_save.h"
#include "frame/hall/panel_mian.h"
#include "frame/ui/material_item.h"
#include "frame/ui/ui_manager.h"
#include "rewards/lottery/fate_draws.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* prizes = "panel_fatePalace/fale_items/Viewport/Content";

/// Issue 1 has six prizes to give; issue 2 twelve, of which the weightless can never be drawn.
constexpr const char* small_issues = R"(
  UPDATE db_fate SET fate_value = '命运金币*1*1*3*50|灵珠*2*1000*2*150|符修*3*1*1*100' WHERE fate_index = 1;
  UPDATE db_fate SET fate_value = '灵物碎片*1*2*10*101|绝世碎片*1*1*2*0' WHERE fate_index = 2;
  UPDATE db_accumulatedrewards SET fate_value = '1|2 6 10,6 0 100;2|3 1 50';
)";

class Fate : public DataTest {
 protected:
  Fate() {
    db.sql(small_issues);
    EXPECT_TRUE(load());
    SumSave::crt_bag_resources.change({{"命运金币", 20 - coins()}});
  }

  void open() {
    UI_Manager::I().TogglePanel(Panel_List::panel_main, true);
    step();
    send("open panel_fatePalace");
  }
  Answer draw(bool ten = false) {
    return send(ten ? "tap panel_fatePalace/Ten_consecutive_draws" : "tap panel_fatePalace/Single_draw");
  }
  void choose(int issue) {
    send(fmt::format("tap panel_fatePalace/designatedTime_items/Viewport/Content/#{}", issue - 1));
  }
  /// The cells of the last reward popup.
  std::string won() {
    std::vector<NamedCount> cells;
    for (const Node& cell : Node::named("Alert_Icon").find("Scroll View/Viewport/Content").children())
      cells.push_back(cell.component<material_item>()->GetItemData());
    return join_counts(cells, ",");
  }
  static int coins() { return SumSave::crt_bag_resources.count("命运金币"); }
};

TEST_F(Fate, AnIssueIsDrawnEmptyWithinEachStockAndItsMilestonesFollow) {
  open();
  EXPECT_EQ(text(prizes), "1\n0/3\n1000\n0/2\n1\n0/1") << "items, then currencies, then heroes";
  EXPECT_THAT(draw(true).toasts, ElementsAre("该期数奖励不足"));
  EXPECT_EQ(coins(), 20) << "nothing is paid for a draw that is refused";

  const int64_t pearls = SumSave::crt_user_unit.amount(currency_unit::灵珠);
  const std::vector<int> bonuses = SumSave::crt_MaxHero.bufflist;
  for (int i = 0; i < 6; ++i) {
    EXPECT_THAT(draw().toasts, IsEmpty());
    send("tap Alert_Icon/close_button");
  }
  EXPECT_THAT(draw().toasts, ElementsAre("该期数奖励不足"));
  // Each prize was drawn exactly as often as its stock allows.
  EXPECT_EQ(text(prizes), "1\n3/3\n1000\n2/2\n1\n1/1");
  EXPECT_EQ(coins(), 20 - 6 + 3);
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::灵珠), pearls + 2000);
  EXPECT_THAT(SumSave::crt_hero.hero_value, HasSubstr(",符修"));
  // Weights of 100 and less are rare: the coins and the hero are told to everybody, the pearls are not.
  const std::string hero = SumSave::crt_MaxHero.show_name;
  EXPECT_EQ(db.sql("SELECT prizedraw_value FROM user_message_window WHERE prizedraw_value LIKE '%符修%'"),
            fmt::format("恭喜玩家 {} 获得符修x1", hero));
  EXPECT_EQ(db.sql("SELECT COUNT(*) FROM user_message_window WHERE prizedraw_value LIKE '%命运金币x1'"), "3");
  EXPECT_EQ(db.sql("SELECT COUNT(*) FROM user_message_window WHERE prizedraw_value LIKE '%灵珠%'"), "0");

  // Six draws reach both milestones of the issue, and the hero has them.
  send("tap panel_fatePalace/Lottery_attribute");
  EXPECT_EQ(text("panel_fatePalace/LotteryAttribute/Attribute"),
            "当前已开启:6次\n命运开启次数2次:物理攻击 + 10\n命运开启次数6次:生命值 + 100\n");
  send("tap panel_fatePalace/LotteryAttribute/CloseAttribute");
  EXPECT_EQ(ArrayHelper::SafeGet(SumSave::crt_MaxHero.bufflist, 6), ArrayHelper::SafeGet(bonuses, 6) + 10);
  EXPECT_EQ(ArrayHelper::SafeGet(SumSave::crt_MaxHero.bufflist, 0), ArrayHelper::SafeGet(bonuses, 0) + 100);

  // The counts are the character's for good: after a restart the issue stays empty.
  EXPECT_TRUE(save());
  const std::string saved = db.sql("SELECT fate_value FROM mo_user_needlist");
  for (const char* count : {"1|", "|命运金币 1 3", "|符修 1 1", "|灵珠 1000 2"})
    EXPECT_THAT(saved, HasSubstr(count));
  EXPECT_TRUE(load());
  open();
  EXPECT_EQ(text(prizes), "1\n3/3\n1000\n2/2\n1\n1/1");
  EXPECT_THAT(draw().toasts, ElementsAre("该期数奖励不足"));
}

TEST_F(Fate, TenDrawsCountOnlyAgainstTheirIssueAndNeverTheWeightlessPrize) {
  open();
  const std::vector<int> bonuses = SumSave::crt_MaxHero.bufflist;
  choose(2);
  send("tap panel_fatePalace/Lottery_attribute");
  EXPECT_THAT(text("panel_fatePalace/LotteryAttribute/Attribute"), HasSubstr("当前已开启:0次"));
  send("tap panel_fatePalace/LotteryAttribute/CloseAttribute");
  EXPECT_THAT(draw(true).toasts, IsEmpty());
  EXPECT_EQ(won(),
            "灵物碎片 2,灵物碎片 2,灵物碎片 2,灵物碎片 2,灵物碎片 2,灵物碎片 2,灵物碎片 2,灵物碎片 2,"
            "灵物碎片 2,灵物碎片 2");
  send("tap Alert_Icon/close_button");
  EXPECT_EQ(coins(), 10);
  EXPECT_EQ(SumSave::crt_bag_resources.count("灵物碎片"), 20);
  // Two prizes are left in stock, but the weightless one could never be drawn: the second draw is refused
  // before it is paid.
  EXPECT_THAT(draw(true).toasts, ElementsAre("该期数奖励不足"));
  EXPECT_THAT(draw().toasts, ElementsAre("该期数奖励不足"));
  EXPECT_EQ(coins(), 10);
  EXPECT_EQ(db.sql("SELECT COUNT(*) FROM user_message_window"), "0") << "a weight of 101 is not rare";

  // Issue 1 is untouched; its milestones have not begun.
  choose(1);
  EXPECT_EQ(text(prizes), "1\n0/3\n1000\n0/2\n1\n0/1");
  send("tap panel_fatePalace/Lottery_attribute");
  EXPECT_THAT(text("panel_fatePalace/LotteryAttribute/Attribute"), HasSubstr("当前已开启:0次"));
  send("tap panel_fatePalace/LotteryAttribute/CloseAttribute");
  EXPECT_EQ(ArrayHelper::SafeGet(SumSave::crt_MaxHero.bufflist, 6), ArrayHelper::SafeGet(bonuses, 6));
  EXPECT_EQ(ArrayHelper::SafeGet(SumSave::crt_MaxHero.bufflist, 1), ArrayHelper::SafeGet(bonuses, 1) + 50)
      << "issue 2 reached its milestone";
}

TEST_F(Fate, WithoutCoinsNothingIsDrawn) {
  SumSave::crt_bag_resources.change({{"命运金币", -11}});
  open();
  choose(2);
  EXPECT_THAT(draw(true).toasts, ElementsAre("命运金币不足"));
  EXPECT_EQ(coins(), 9);
  EXPECT_THAT(text("panel_fatePalace"), HasSubstr("命运金币: 9"));
  EXPECT_THAT(draw().toasts, IsEmpty());
  send("tap Alert_Icon/close_button");
  EXPECT_THAT(text("panel_fatePalace"), Not(HasSubstr("命运金币: 9")));
  EXPECT_EQ(fate::NumberOfLuckyDraws(SumSave::crt_needlist.fate_value_dic.find(2)), 1);
}

TEST_F(Fate, TheDrawFollowsTheWeightsAndSkipsWhatIsOutOfStock) {
  const std::vector<fate::Prize> issue = {{"甲", 1, 1, 1, 10}, {"乙", 1, 1, 5, 30}, {"甲", 1, 1, 3, 0}};
  fate::Draws draws{{{"甲", 1}, 1}};
  EXPECT_EQ(fate::draws_left(issue, &draws, false), 2 + 5)
      << "the two 甲 share one count and its larger stock";
  EXPECT_EQ(fate::draws_left(issue, &draws, true), 5);
  EXPECT_EQ(fate::draws_left(issue, nullptr, true), 1 + 5);
  // Place 0 has no stock left, place 2 no weight, a number of 30 or more misses place 1: each is drawn again.
  const ScriptedDraws scripted{0, 5, 2, 0, 1, 30, 1, 29};
  EXPECT_EQ(fate::draw(issue, &draws), 1);
}

TEST_F(Fate, ARarePrizeIsOnTheBannerOfAnotherPlayer) {
  open();
  send("tap panel_fatePalace/Single_draw");
  send("tap Alert_Icon/close_button");
  const std::string hero = SumSave::crt_MaxHero.show_name;
  // Another player, in another game on the same server, sees it on the main screen.
  EXPECT_TRUE(load("another"));
  UI_Manager::I().TogglePanel(Panel_List::panel_main, true);
  step();
  send("tap BayWindow/Button");
  EXPECT_THAT(text("BayWindow"), HasSubstr("恭喜玩家 " + hero + " 获得"));
}

TEST_F(Fate, AnIssueWithoutPrizesShowsSoAndDrawsNothing) {
  db.sql("UPDATE db_fate SET fate_value = '' WHERE fate_index = 1");
  EXPECT_TRUE(load());
  open();
  EXPECT_THAT(text("panel_fatePalace"), HasSubstr("本期暂无奖励"));
  EXPECT_THAT(draw().toasts, ElementsAre("该期数奖励不足"));
  send("tap panel_fatePalace/Lottery_attribute");
  EXPECT_THAT(text("panel_fatePalace/LotteryAttribute/Attribute"), HasSubstr("当前已开启:0次"));
}

using ShippedFate = DataTest;

TEST_F(ShippedFate, EveryPrizeOfAnIssueHasACellInKindOrder) {
  EXPECT_TRUE(load());
  UI_Manager::I().TogglePanel(Panel_List::panel_main, true);
  step();
  send("open panel_fatePalace");
  const Node cells = Node::named("panel_fatePalace").find("fale_items/Viewport/Content");
  ASSERT_EQ(cells.child_count(), count_of(SumSave::db_fate_list.front().fate_value_list));
  EXPECT_THAT(text(prizes), HasSubstr("1000000\n0/10")) << "a quantity is the number itself";
}

}  // namespace
}  // namespace yunxu
