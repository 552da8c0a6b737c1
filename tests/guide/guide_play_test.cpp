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

TEST_F(GuidePlay, TheOpeningHourBringsTheFirstKillLevelAndEquipmentSoon) {
  player.play(seconds_per_hour, seconds_per_hour);
  ASSERT_TRUE(player.time_of("first_kill"));
  EXPECT_LE(*player.time_of("first_kill"), seconds_per_minute);
  ASSERT_TRUE(player.time_of("first_level"));
  EXPECT_LE(*player.time_of("first_level"), 5 * seconds_per_minute);
  ASSERT_TRUE(player.time_of("first_equipment"));
  EXPECT_LE(*player.time_of("first_equipment"), 5 * seconds_per_minute);
}

/// The whole guide, over days of sessions; left out of the sanitizer run.
using LongGuidePlay = GuidePlay;

TEST_F(LongGuidePlay, DISABLED_EveryTaskOfTheGuideCanBeDoneWithinADayOfWaiting) {
  EXPECT_TRUE(player.play(14 * seconds_per_day, seconds_per_day));
}

}  // namespace
}  // namespace yunxu
