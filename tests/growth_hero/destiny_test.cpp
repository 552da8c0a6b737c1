// The destiny platform's re-roll and the celestial weather, paid in 魔丸 and kept running.
#include "growth/hero/weather.h"
#include "growth_hero/growth_fixture.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Tests two windows that spend 魔丸: one re-rolls the hero's five elements for 20, the other
// switches the weather for 50. The weather is a timed buff among the hero's buffs, so tests write
// it with a start time in the past and read back its name and age. ScriptedDraws fixes the random
// numbers for the block it lives in, which makes each outcome exact. reload then shows that the
// charge and the result were saved together.
class Destiny : public GrowthTest {
 protected:
  static std::string platform() { return join(SumSave::crt_hero.tianming_Platform, " "); }
  static OrderedMap<std::string, TimedBuff>& buffs() { return SumSave::crt_player_buff.player_Buffs; }
  static void weather(const std::string& name, int minutes_ago) {
    // Start times are in seconds and the length in minutes, hence the factor of 60. A weather runs
    // for 360 minutes, so one begun 355 minutes ago has 5 left.
    buffs()[name] = {SumSave::latest_time() - int64_t{minutes_ago} * 60, 360, 1, State_List::天气};
  }
  // Gives each buff with its age in whole minutes, so a freshly started one reads 0.
  static std::vector<std::pair<std::string, int64_t>> running() {
    return ArrayHelper::Select(buffs(), [](const auto& entry) {
      return std::pair{entry.first, (SumSave::latest_time() - entry.second.start) / 60};
    });
  }
  // Reads the name of the first child at each place. window has to be set before this is called.
  Texts halos() {
    return ArrayHelper::Select(window.find("tianming_image/Viewport/Content").children(),
                               [](const Node& place) { return place.child(0).name(); });
  }

  Node window;
};

TEST_F(Destiny, ARerollCostsTwentyDemonPillsOrIsRefusedWithoutCharge) {
  SumSave::crt_hero.tianming_Platform = {0, 2, 2, 4, 1};
  window = open_window("panel_destinyTower");
  // The numbers 0 to 4 stand for 土, 火, 水, 木 and 金, and each halo's name uses the number plus one,
  // so 4 is 金 and halo_5.
  EXPECT_EQ(text("panel_destinyTower/tianming_Title"), "天命属性：土 水 水 金 火 ");
  EXPECT_THAT(halos(), ElementsAre("halo_1", "halo_3", "halo_3", "halo_5", "halo_2"));
  EXPECT_EQ(text("panel_destinyTower/UpButton"), "魔丸*20刷新一次");

  give(currency_unit::魔丸, 19);
  EXPECT_THAT(send("tap panel_destinyTower/UpButton").toasts, ElementsAre("魔丸不足"));
  EXPECT_EQ(held(currency_unit::魔丸), 19);
  EXPECT_EQ(platform(), "0 2 2 4 1");
  EXPECT_EQ(refreshes, 0);

  // give adds to the wallet, so 19 and 1 make the 20 that a roll costs.
  give(currency_unit::魔丸, 1);
  {
    // Five numbers, one for each place in order: 4 4 3 0 4 becomes 金 金 木 土 金.
    ScriptedDraws draws{4, 4, 3, 0, 4};
    EXPECT_THAT(send("tap panel_destinyTower/UpButton").toasts, IsEmpty());
  }
  EXPECT_EQ(held(currency_unit::魔丸), 0);
  EXPECT_EQ(platform(), "4 4 3 0 4");
  EXPECT_EQ(text("panel_destinyTower/tianming_Title"), "天命属性：金 金 木 土 金 ");
  EXPECT_EQ(refreshes, 1);

  reload();
  EXPECT_EQ(platform(), "4 4 3 0 4");
  EXPECT_EQ(held(currency_unit::魔丸), 0);
}

TEST(WeatherRules, AWeatherShowsTheBonusesOfItsFiveElementsOnly) {
  db_weather row;
  row.weather_type = "怪天";
  // In a weather the elements count from 1 to 5, one higher than on the platform, so 2 is 火 and 5
  // is 金. The entries 0 and 6 lie outside and are left out.
  row.life_value_list = {{2, 10}, {0, 3}, {5, 15}, {6, 4}};
  EXPECT_EQ(weather_text(row), "天象:怪天\n火:10%\n金:15%\n");
}

TEST_F(Destiny, TheWeatherCountsDownAndIsReplacedWhenItEndsOrNamesNoWeather) {
  weather("细雨绵绵", 355);
  window = open_window("panel_AstrologyPlatform");
  EXPECT_EQ(text("panel_AstrologyPlatform/information"), "天象:细雨绵绵\n水:10%\n木:5%\n剩余时间：5Min");
  EXPECT_EQ(text("panel_AstrologyPlatform/switchButton"), "魔丸*50切换天象");
  {
    // The draw picks a row and keeps it when a number below the weights' sum is at most its weight.
    ScriptedDraws draws{3, 99, 5, 0};
    // An age of 360 minutes uses up the whole run, so the window replaces this weather on its next
    // update.
    weather("细雨绵绵", 360);
    send("wait 0.1");
  }
  EXPECT_THAT(running(), ElementsAre(Pair("紫气东来", 0)));
  EXPECT_EQ(text("panel_AstrologyPlatform/information"),
            "天象:紫气东来\n土:10%\n火:10%\n水:10%\n木:10%\n金:10%\n剩余时间：360Min");

  // A weather that the table no longer knows gives way to one that it does.
  buffs().clear();
  // This one would have 350 minutes left, so it is its unknown name that gets it replaced, not its
  // time.
  weather("旧天象", 10);
  {
    ScriptedDraws draws{0, 0};
    send("wait 0.1");
  }
  EXPECT_THAT(running(), ElementsAre(Pair("晴空万里", 0)));

  // With other buffs but no weather the window waits for the battle to draw one.
  buffs().clear();
  buffs()["中品经验丹"] = {SumSave::latest_time(), 60, 2, State_List::经验丹};
  send("wait 0.1");
  EXPECT_EQ(buffs().size(), 1u);
}

TEST_F(Destiny, ASwitchCostsFiftyDemonPillsAndIsSaved) {
  weather("细雨绵绵", 100);
  window = open_window("panel_AstrologyPlatform");
  give(currency_unit::魔丸, 49);
  EXPECT_THAT(send("tap panel_AstrologyPlatform/switchButton").toasts, ElementsAre("魔丸不足"));
  // The age of 100 shows that the refused switch did not restart the weather.
  EXPECT_THAT(running(), ElementsAre(Pair("细雨绵绵", 100)));
  EXPECT_EQ(held(currency_unit::魔丸), 49);

  give(currency_unit::魔丸, 1);
  {
    // The same weather may come again, and then runs afresh.
    ScriptedDraws draws{1, 3};
    EXPECT_THAT(send("tap panel_AstrologyPlatform/switchButton").toasts, ElementsAre("切换成功"));
  }
  // The name is the same as before, so the age of 0 is what proves the switch.
  EXPECT_THAT(running(), ElementsAre(Pair("细雨绵绵", 0)));
  EXPECT_EQ(held(currency_unit::魔丸), 0);
  reload();
  EXPECT_THAT(running(), ElementsAre(Pair("细雨绵绵", 0)));
  EXPECT_EQ(held(currency_unit::魔丸), 0);
}

}  // namespace
}  // namespace yunxu
