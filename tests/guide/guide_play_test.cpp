#include <fstream>

#include "guide/guide_player.h"

namespace yunxu {
namespace {

/// A new account on the shipped content.
class GuidePlay : public PlayTest {
 protected:
  void TearDown() override {
    std::printf("%s", player.report().c_str());
    if (const char* file = std::getenv("GUIDE_TIMES")) std::ofstream(file) << player.report();
  }

  GuidePlayer player{game, Schedule{}};
};

TEST_F(GuidePlay, TheOpeningHourBringsTheFirstKillLevelAndEquipmentSoonAndLevelTenInAboutHalfAnHour) {
  player.play(seconds_per_hour, seconds_per_hour);
  // The first task is paid at once, and the first map is cleared within the hour.
  ASSERT_TRUE(player.time_of("task 初入青石村外"));
  EXPECT_EQ(*player.time_of("task 初入青石村外"), 0);
  ASSERT_TRUE(player.time_of("task 通关青石村外"));
  ASSERT_TRUE(player.time_of("first_kill"));
  EXPECT_LE(*player.time_of("first_kill"), seconds_per_minute);
  ASSERT_TRUE(player.time_of("first_level"));
  EXPECT_LE(*player.time_of("first_level"), 5 * seconds_per_minute);
  ASSERT_TRUE(player.time_of("first_equipment"));
  EXPECT_LE(*player.time_of("first_equipment"), 5 * seconds_per_minute);
  ASSERT_TRUE(player.time_of("level_10"));
  EXPECT_GE(*player.time_of("level_10"), 20 * seconds_per_minute);
  EXPECT_LE(*player.time_of("level_10"), 45 * seconds_per_minute);
}

/// The whole guide, over days of sessions. It takes longer than a test run may, so it runs only when asked
/// for.
using LongGuidePlay = GuidePlay;

TEST_F(LongGuidePlay, DISABLED_EveryTaskOfTheGuideCanBeDoneWithinADayOfWaiting) {
  EXPECT_TRUE(player.play(14 * seconds_per_day, seconds_per_day));
}

}  // namespace
}  // namespace yunxu
