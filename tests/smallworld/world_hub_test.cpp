/*
 * Plays the small world's window and checks its text and toasts against the currency and level
 * held in SumSave. Each test starts with the window open, brings the player into a state through
 * SQL, currency amounts or opened views, then presses or taps and reads what changed. A refused
 * step has to leave the state as it was, so amounts are checked after refusals too.
 */
#include "smallworld/world_fixture.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using WorldHub = SmallWorldTest;

std::string info(Player& player) { return player.text("panel_smallWorld/bg_main/Scroll View"); }

TEST_F(WorldHub, ShowsWhatTheWorldsLevelYieldsAndWhatTheNextLevelCosts) {
  EXPECT_EQ(
      info(*this),
      "界灵：Lv.1\n灵气 ：0(Max5000)\n每分钟可获得 ：8灵气\n历练获得 :10%\n最大种植数量 :3个\n"
      "最大宠物数量 :1个\n宠物探险数量 :1个\n宠物探险时长 :7小时\n宠物属性继承 :5%\n宠物孵化最高品质 :1\n"
      "升级需求 1.灵珠 * 100000\n2.灵气 * 500");
}

// The column is split at '&', and a rise from level n pays entry n counted from 0. Level 1 pays 灵珠
// 100 and 灵谷 2, level 2 the empty entry, level 3 灵珠 5; entry 0 is not charged here.
TEST_F(WorldHub, RisesALevelForItsCostsAllOrNothingUpToTheHighest) {
  // Four levels: the second costs nothing, the third 5 灵珠.
  db.sql(R"(UPDATE db_lv SET word_lv_exp = '下品噬心魔种 10&灵珠 100,灵谷 2&&灵珠 5')");
  restart();
  const int64_t pearls = SumSave::crt_user_unit.amount(currency_unit::灵珠);
  // verify_data takes a change, not a total. 105 covers the 100 and the 5 exactly, so the last
  // rise ends at 0.
  SumSave::crt_user_unit.verify_data(currency_unit::灵珠, 105 - pearls);
  give({{"灵谷", 1}});
  EXPECT_THAT(toasts("press 升级"), ElementsAre("材料不足"));
  // 灵珠 sufficed and 灵谷 was one short, so neither may be taken.
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::灵珠), 105);
  give({{"灵谷", 1}});
  EXPECT_THAT(toasts("press 升级"), IsEmpty());
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::灵珠), 5);
  EXPECT_EQ(held("灵谷"), 0);
  EXPECT_THAT(info(*this), testing::StartsWith("界灵：Lv.2\n"));
  send("press 升级");
  EXPECT_THAT(info(*this), testing::EndsWith("宠物孵化最高品质 :1\n升级需求 1.灵珠 * 5"));
  send("press 升级");
  EXPECT_THAT(toasts("press 升级"), ElementsAre("已达最高等级"));
  EXPECT_THAT(info(*this), testing::EndsWith("宠物孵化最高品质 :1\n已达最高等级"));
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::灵珠), 0);
  EXPECT_EQ(saved("SELECT World_Lv FROM mo_user_world"), "4");
}

TEST_F(WorldHub, TheShippedFirstLevelWantsItsSpiritEnergyAsWellAsItsPearls) {
  const auto hold = [](currency_unit unit, int64_t amount) {
    SumSave::crt_user_unit.verify_data(unit, amount - SumSave::crt_user_unit.amount(unit));
  };
  hold(currency_unit::灵珠, 150000);
  // One short of the 500 while the pearls are plentiful, so this cost alone causes the refusal.
  hold(currency_unit::灵气, 499);
  send("wait 0.1");
  ASSERT_THAT(info(*this), testing::EndsWith("升级需求 1.灵珠 * 100000\n2.灵气 * 500"));
  EXPECT_THAT(toasts("press 升级"), ElementsAre("材料不足"));
  EXPECT_EQ(SumSave::crt_world->World_Lv, 1);
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::灵珠), 150000);
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::灵气), 499);

  hold(currency_unit::灵气, 500);
  EXPECT_THAT(toasts("press 升级"), IsEmpty());
  EXPECT_THAT(info(*this), testing::StartsWith("界灵：Lv.2\n灵气 ：0(Max"));
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::灵珠), 50000);
}

TEST_F(WorldHub, TheCloseButtonClosesAnOpenViewFirstAndTheWindowThen) {
  open_view("农庄");
  send("tap panel_smallWorld/close_button");
  EXPECT_FALSE(sees("show_plant"));
  EXPECT_TRUE(sees("panel_smallWorld/bg_main/btn_list"));
  open_view("灵宠");
  send("tap hatching_progress/but");
  EXPECT_FALSE(sees("hatching_progress"));
  open_view("探险");
  send("press 探索");
  // The first tap takes away only the exploration view; the same button needs a second tap for the
  // window.
  send("tap panel_smallWorld/close_button");
  EXPECT_FALSE(sees("Pet_explore"));
  send("tap panel_smallWorld/close_button");
  EXPECT_FALSE(sees("panel_smallWorld"));
}

TEST_F(WorldHub, StaysShutWhileTheWorldIsClosed) {
  // The window has to be shut first, or the last check would find it still open from the setup.
  send("tap panel_smallWorld/close_button");
  SumSave::crt_world.reset();
  UI_Manager::I().TogglePanel(Panel_List::panel_smallWorld, true);
  EXPECT_THAT(news().toasts, ElementsAre("小世界未激活"));
  EXPECT_FALSE(sees("panel_smallWorld"));
}

}  // namespace
}  // namespace yunxu
