// The battle's statistics and the supreme chest's charge.
#include "rules/rules/combat_statistics.h"
#include "rules/rules/timed_buffs.h"
#include "rules/rules_fixture.h"

namespace yunxu {
namespace {

using testing::StartsWith;

// Checks the counters of a fight and the charge that earns a supreme chest. Kills and offline time
// fill the charge, isSuperlative compares it with the target and today's limit, and
// ClearSuperlative pays for a chest and counts it in the needlist. The state is static and Init
// resets the counters but not the charge, so the fixture clears that by hand.
class Statistics : public RulesTest {
 protected:
  Statistics() {
    SumSave::base_setting = {0, 0, 0, 0, 0, 0, 500};
    Combat_statistics::Init();
    Combat_statistics::superlative = 0;
  }
  static int chests_taken() { return SumSave::crt_needlist.map_count(Combat_statistics::chest_counter); }
  static void supreme_card() {
    SumSave::crt_player_buff.player_Buffs["至尊卡"] = {rules_now, 43200, 1.5f, State_List::至尊卡};
  }
};

TEST_F(Statistics, KillsFillTheChargeUpToItsTarget) {
  Combat_statistics::superlative = 499;
  EXPECT_FALSE(Combat_statistics::isSuperlative());
  Combat_statistics::AddMaxNumber();
  EXPECT_TRUE(Combat_statistics::isSuperlative());
  // A kill at the full charge still counts in maxnumber, but the charge stays at 500.
  Combat_statistics::AddMaxNumber();
  EXPECT_EQ(Combat_statistics::superlative, 500);
  EXPECT_EQ(Combat_statistics::maxnumber, 2);

  Combat_statistics::ClearSuperlative();
  EXPECT_EQ(Combat_statistics::superlative, 0);
  EXPECT_EQ(chests_taken(), 1);
  EXPECT_EQ(queued(), Texts{"mo_user_needlist"});

  // Offline kills go beyond the target, and a chest leaves the excess.
  Combat_statistics::offline(1200);
  // Taking a chest subtracts the target instead of zeroing the charge: 1200 - 500 = 700.
  Combat_statistics::ClearSuperlative();
  EXPECT_EQ(Combat_statistics::superlative, 700);
  EXPECT_EQ(chests_taken(), 2);
}

TEST_F(Statistics, TodaysChestsRunOutUntilTheDailyReset) {
  Combat_statistics::superlative = 500;
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(Combat_statistics::isSuperlative()) << i;
    Combat_statistics::ClearSuperlative();
    // Refills the charge each time, so after ten chests only the daily limit can refuse the next
    // one.
    Combat_statistics::offline(500);
  }
  EXPECT_FALSE(Combat_statistics::isSuperlative());
  EXPECT_EQ(Combat_statistics::superlative, 500);

  supreme_card();
  // Init runs after the card is added, and the limit then goes from 10 to 20.
  Combat_statistics::Init();
  EXPECT_TRUE(Combat_statistics::isSuperlative());

  SumSave::crt_needlist.DailyClear();
  Combat_statistics::ClearSuperlative();
  EXPECT_EQ(chests_taken(), 1);
}

TEST_F(Statistics, NoTargetGivesNoChest) {
  // With six numbers there is no seventh to serve as the target, so a kill adds no charge.
  SumSave::base_setting = {0, 0, 0, 0, 0, 0};
  Combat_statistics::AddMaxNumber();
  EXPECT_EQ(Combat_statistics::superlative, 0);
  Combat_statistics::offline(5);
  EXPECT_FALSE(Combat_statistics::isSuperlative());
}

TEST_F(Statistics, TheBoxShowsTheCountsAndTheChest) {
  Combat_statistics::isTime = true;
  // 3725 ticks are 1 hour, 2 minutes and 5 seconds. The extra tick after isTime goes off must not
  // count.
  for (int i = 0; i < 3725; ++i) Combat_statistics::Time();
  Combat_statistics::isTime = false;
  Combat_statistics::Time();
  Combat_statistics::AddMaxNumber();
  Combat_statistics::AddEliteNumber();
  Combat_statistics::AddBossNumber();
  Combat_statistics::AddExp(450);
  Combat_statistics::AddMoeny(30);
  Combat_statistics::AddPoint(7);
  Combat_statistics::AddBag(2);
  Combat_statistics::AddDead();
  const std::string counts =
      "战斗时长：01:02:05秒\n击杀总数：1个\n击杀精英：1个\n击杀Boss：1个\n经验收益：450\n灵珠收益：30\n"
      "历练收益：7\n装备收益：2个\n死亡次数：1次\n";
  EXPECT_EQ(Combat_statistics::Show_Info(), counts + "<color=yellow>宝箱: 1 / 500(10)</color>");

  supreme_card();
  // The counters return to zero while the charge of 1 stays, and the card changes the chest's
  // colour, name and limit.
  Combat_statistics::Init();
  EXPECT_EQ(Combat_statistics::Show_Info(),
            "战斗时长：00:00:00秒\n击杀总数：0个\n击杀精英：0个\n击杀Boss：0个\n经验收益：0\n灵珠收益：0\n"
            "历练收益：0\n装备收益：0个\n死亡次数：0次\n<color=red>至尊宝箱: 1 / 500(20)</color>");

  // An idle fight runs for days: the clock keeps counting hours and never turns to days.
  Combat_statistics::time = 90061;
  EXPECT_THAT(Combat_statistics::Show_Info(), StartsWith("战斗时长：25:01:01秒\n"));
}

}  // namespace
}  // namespace yunxu
