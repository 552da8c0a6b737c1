/*
 * Moves the game's clock with wait commands and checks what falls due: the batch of writes, the
 * idle overlay, the payments of each minute and the automatic farm. The first tests run the ticks
 * themselves, while the farm tests call monitor_plant directly on plots that their fixture
 * prepared. Both kinds read the results from the shared SumSave records, from the toasts or from
 * the database. A load replaces the character in those records, so whatever a test needs from
 * before must be copied or saved first.
 */
#include "data/db/noti_list.h"
#include "frame/mvc/notify.h"
#include "hall/hall_content.h"
#include "rules/rules/ticks/automatic_farm.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Ticks = OnMainScreen;

constexpr const char* seed = "天麻种子";

std::string plot_names() {
  // A plot without a crop gives "0", so "天麻种子 0" means one sown plot and one empty one.
  return join(SumSave::crt_plant.user_plants, " ", [](const Plot& plot) { return plot.name; });
}

TEST_F(Ticks, BatchGoesOutEveryFifthSecond) {
  send("wait 5");
  ASSERT_EQ(db.sql("SELECT hero_lv FROM mo_user_hero"), "1");
  SumSave::crt_hero.hero_Lv = 2;
  // This only queues the row: the database keeps level 1 until the next batch. The wait of 5 above
  // ended on a batch, so the next is due exactly 5 seconds later.
  SumSave::crt_hero.MysqlData();
  send("wait 4");
  EXPECT_EQ(db.sql("SELECT hero_lv FROM mo_user_hero"), "1");
  send("wait 1");
  EXPECT_EQ(db.sql("SELECT hero_lv FROM mo_user_hero"), "2");
}

TEST_F(Ticks, IdleOverlayComesAfterFiveMinutesUntouchedAndAFeatureButtonPutsItOff) {
  send("wait 200");
  // The tap at second 200 restarts the idle count. The overlay is then due at 200 + 300 = 500
  // seconds, not at 300.
  send("tap btn_signIn");
  send("wait 299");
  EXPECT_FALSE(sees("Panel_Screensaver"));
  send("wait 1");
  EXPECT_TRUE(sees("Panel_Screensaver"));
  // The hero meditates in it, as its class is drawn.
  EXPECT_EQ(Node::named("Panel_Screensaver").find("hero").text("source"),
            "Prefabs/Skins/within_" + SumSave::crt_hero.hero_pos);
  // Closing it starts the count again.
  send("tap Panel_Screensaver/close");
  send("wait 299");
  EXPECT_FALSE(sees("Panel_Screensaver"));
}

TEST_F(Ticks, EachMinutePaysOnlineTimeThePassTheTowerAndTheSmallWorldAndALoginAgainKeepsIt) {
  // The values differ so that a wrong choice shows: the best entry would pay 9 and a sum of both 甲
  // entries 16, where 7 is expected.
  SumSave::crt_Trial_Tower_rank.lists = {{"hero", "甲", 7}, {"other", "乙", 3}, {"hero", "甲", 9}};
  SumSave::crt_world = user_world_vo();
  SumSave::crt_world->queue_insert();
  send("wait 59");
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::试炼积分), 0);
  send("wait 1");
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::试炼积分), 7) << "the first entry alone counts";
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::灵气), 7);
  send("wait 60");
  // The second login puts the first character away, saving it, and starts the ticks once, not twice.
  ASSERT_TRUE(load());
  EXPECT_EQ(SumSave::crt_achievement.user_achievements.value_or("在线时间", 0), 2);
  EXPECT_EQ(SumSave::crt_pass.data_day_state.at(0), 2);
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::灵气), 14);
  // Ticks that ran twice would add 2 in this minute and give 4 instead of 3.
  send("wait 60");
  EXPECT_EQ(SumSave::crt_achievement.user_achievements.value_or("在线时间", 0), 3);
}

TEST_F(Ticks, SecondCharacterSeesNothingOfTheFirst) {
  // Copied now, because the load puts the other character into crt_hero.
  const std::string first = SumSave::crt_hero.hero_name;
  ASSERT_TRUE(load("other"));
  EXPECT_FALSE(sees("panel_main"));
  UI_Manager::I().TogglePanel(Panel_List::panel_main, true);
  step();
  EXPECT_EQ(text("monitor_info/base_info/role_name"), SumSave::crt_hero.hero_name);
  EXPECT_EQ(db.sql("SELECT COUNT(*) FROM mo_user_hero WHERE hero_name = '" + first + "'"), "1");
}

TEST_F(Ticks, NothingIsPaidOrTendedForACharacterWhoseLoadEndedEarly) {
  // Saved while the uid is still the first character's and the server still answers. The login
  // after it must fail halfway.
  ASSERT_TRUE(save());
  SumSave::uid = "other";
  db.stop();
  EXPECT_FALSE(notify(NotiList::User_Login));
  db.start();
  // A small world and one empty plot give the minute tick and the farm something to work on, so
  // the zeros below show that they held back.
  SumSave::crt_world = user_world_vo();
  SumSave::crt_plant.user_plants = {{}};
  attempt("wait 61");
  EXPECT_THAT(SumSave::crt_achievement.user_achievements, IsEmpty());
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::灵气), 0);
  EXPECT_EQ(plot_names(), "0");
  EXPECT_FALSE(sees("Panel_Screensaver"));
}

class AutomaticFarm : public OnMainScreen {
 protected:
  AutomaticFarm() {
    SumSave::crt_world = user_world_vo();
    // This crop grows for 600 seconds, so these three plots are ripe by one second. The other two
    // are empty.
    const DateTime ripe = SumSave::latest_time() - 601;
    SumSave::crt_plant.Set_data({{seed, ripe}, {seed, ripe}, {seed, ripe}, {}, {}});
    EXPECT_TRUE(save());
  }
};

TEST_F(AutomaticFarm, ReapsTheRipePlotsAndSowsTheEmptyOnesAsFarAsTheSeedsGo) {
  SumSave::crt_bag_resources.change({{seed, 4}});
  {
    // The second harvest is tripled, the third doubled.
    const ScriptedDraws draws{50, 5, 20};
    // Each harvest takes one draw. The plain yield is 4: draw 50 leaves it, 5 makes 4 * 3 = 12 and
    // 20 makes 4 * 2 = 8, together the 24 counted in the bag.
    monitor_plant();
  }
  EXPECT_THAT(news().toasts, ElementsAre("自动收获 天麻 * 4", "自动收获 天麻 * 12", "自动收获 天麻 * 8"));
  // Reaping comes before sowing, so five plots are empty when the four seeds are given out, and
  // the last one stays so.
  EXPECT_EQ(plot_names(), "天麻种子 天麻种子 天麻种子 天麻种子 0");
  EXPECT_EQ(SumSave::crt_bag_resources.count("天麻"), 24);
  EXPECT_EQ(SumSave::crt_bag_resources.count(seed), 0);
  // What was sown now is not ripe for a while.
  monitor_plant();
  EXPECT_EQ(plot_names(), "天麻种子 天麻种子 天麻种子 天麻种子 0");
}

TEST_F(AutomaticFarm, KeepsWhatItReapedWithoutSeedsSoThatARestartCannotReapItAgain) {
  {
    const ScriptedDraws draws{50, 50, 50};
    monitor_plant();
  }
  EXPECT_THAT(news().toasts,
              ElementsAre("自动收获 天麻 * 4", "自动收获 天麻 * 4", "自动收获 天麻 * 4", "背包中没有该种子"));
  ASSERT_TRUE(save());
  ASSERT_TRUE(load());
  // The farm rests without a small world, so one is set again after the load. Otherwise the
  // missing harvest would prove nothing.
  SumSave::crt_world = user_world_vo();
  monitor_plant();
  EXPECT_THAT(news().toasts, ElementsAre("背包中没有该种子"));
  EXPECT_EQ(plot_names(), "0 0 0 0 0");
  EXPECT_EQ(SumSave::crt_bag_resources.count("天麻"), 12);
}

TEST_F(AutomaticFarm, RestsWhenSwitchedOffWithoutTheSmallWorldAndUntilTheCropIsPastItsTime) {
  const std::vector<Plot> planted = SumSave::crt_plant.user_plants;
  // Entry 6 is the automatic planting, where 1 is off and 0 is on. Three plots are ripe and the
  // bag has no seeds, so a farm that ran in either of the next two calls would leave a toast.
  SumSave::crt_setting.user_setting.at(6) = 1;
  monitor_plant();
  SumSave::crt_setting.user_setting.at(6) = 0;
  SumSave::crt_world.reset();
  monitor_plant();
  SumSave::crt_world = user_world_vo();
  // Exactly its growing time is not yet ripe.
  for (Plot& plot : SumSave::crt_plant.user_plants) plot.time = SumSave::latest_time() - 600;
  SumSave::crt_bag_resources.change({{seed, 9}});
  monitor_plant();
  EXPECT_THAT(news().toasts, IsEmpty());
  EXPECT_EQ(plot_names(), "天麻种子 天麻种子 天麻种子 天麻种子 天麻种子");
  // Only the two empty plots took a seed, 9 - 2 = 7; the three at exactly 600 seconds were left
  // standing.
  EXPECT_EQ(SumSave::crt_bag_resources.count(seed), 7);
}

}  // namespace
}  // namespace yunxu
