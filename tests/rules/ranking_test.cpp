// The zone's power ranking, validated against the zone's stored row.
#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "data/small_content.h"
#include "frame/mvc/notify.h"
#include "rules/rules/combat_statistics.h"
#include "rules/rules/grants.h"
#include "rules/rules/power_ranking.h"

namespace yunxu {
namespace {

// Checks how validate_rank reads the stored board, enters or updates the player, sorts by power
// and writes the result back. The constructor loads a character from the test database, then fixes
// its name, level and power so that whole board texts can be compared. The last test reaches the
// same ranking through the login and a notification instead of a direct call.
class Ranking : public Saves {
 protected:
  Ranking() {
    EXPECT_TRUE(load());
    SumSave::crt_hero.hero_name = "甲";
    SumSave::crt_hero.hero_Lv = 7;
    power(900);
  }
  /// Gives the hero this power, whatever the totals were.
  static void power(int value) {
    SumSave::crt_MaxHero = {};
    const int below = 2000 - value;  // the power of an empty record
    // A point of attack speed takes 10 off the power and a point of hit adds 1, so speed is
    // rounded up and hit makes up the difference. For 901, below is 1099, speed 110 and hit 1:
    // 2000 - 1100 + 1 = 901.
    SumSave::crt_MaxHero.attack_speed = (below + 9) / 10;
    SumSave::crt_MaxHero.hit = SumSave::crt_MaxHero.attack_speed * 10 - below;
    SumSave::crt_MaxHero.Init();
    ASSERT_EQ(SumSave::crt_MaxHero.totalPower, value);
  }
  void store(const std::string& board) {
    db.sql(fmt::format("UPDATE user_rank SET value = '{}' WHERE par = 1", board));
  }
  std::string board() { return stored("user_rank", "value"); }
  /// 50 entries of other players, their power from 1390 down to 900.
  static std::string full_board(const std::string& first = "") {
    std::string text = first;
    // A given first entry takes the place of u0, so the board has 50 entries either way.
    for (int i = first.empty() ? 0 : 1; i < 50; ++i)
      text += fmt::format("u{},剑修,n{},1,{};", i, i, 1390 - 10 * i);
    return text;
  }
  static std::string own(int value) { return fmt::format("hero,剑修,甲,7,{};", value); }
};

TEST_F(Ranking, AnEmptyBoardGetsThePlayer) {
  store("");
  Battle_Tool::validate_rank();
  EXPECT_EQ(board(), own(900));
  EXPECT_EQ(SumSave::user_ranks.SetData(), own(900));
}

TEST_F(Ranking, AFullBoardTakesOnlyAStrongerPlayer) {
  // The player's 900 only ties with u49 in last place, and a tie does not push it out; 901 does.
  store(full_board());
  Battle_Tool::validate_rank();
  EXPECT_EQ(board(), full_board());

  power(901);
  Battle_Tool::validate_rank();
  const std::string expected = full_board().substr(0, full_board().rfind("u49,")) + own(901);
  EXPECT_EQ(board(), expected);
  EXPECT_EQ(SumSave::user_ranks.lists.size(), 50u);
}

TEST_F(Ranking, APlayerOnTheBoardIsUpdatedAndSortedInEvenWhenWeaker) {
  store(full_board(own(5000)));
  Battle_Tool::validate_rank();
  // Of two equal entries the earlier stays first.
  std::string expected = full_board(own(5000)).substr(own(5000).size());
  // The player's old entry stood first, so at 900 it lands ahead of the equal u49.
  expected.insert(expected.rfind("u49,"), own(900));
  EXPECT_EQ(board(), expected);
}

TEST_F(Ranking, EveryEntryOfThePlayerOnAShortBoardIsUpdated) {
  // Both of the player's entries get the new name, class, level and power, and at 1000 both move
  // above 950.
  store("hero,法修,旧,1,1;v,剑修,乙,3,950;hero,法修,旧,1,2;");
  power(1000);
  Battle_Tool::validate_rank();
  EXPECT_EQ(board(), own(1000) + own(1000) + "v,剑修,乙,3,950;");
}

TEST_F(Ranking, AFailedReadChangesNothing) {
  store("v,剑修,乙,3,950;");
  SumSave::user_ranks.lists.clear();
  db.stop();
  Battle_Tool::validate_rank();
  // The database has to run again before board() can read the row.
  db.start();
  EXPECT_TRUE(SumSave::user_ranks.lists.empty());
  EXPECT_EQ(board(), "v,剑修,乙,3,950;");
}

using HeroTotalsAtLogin = Saves;

TEST_F(HeroTotalsAtLogin, TheLoadAndEveryRefreshComputeThemAndEnterTheRanking) {
  ASSERT_TRUE(load());
  const std::string name = SumSave::crt_hero.hero_name;
  EXPECT_EQ(SumSave::crt_MaxHero.show_name, name);
  EXPECT_EQ(SumSave::crt_MaxHero.attack_distance, 500);
  EXPECT_EQ(SumSave::crt_MaxHero.totalPower, 2500);
  EXPECT_EQ(stored("user_rank", "value"), fmt::format("hero,剑修,{},1,2500;", name));

  SumSave::crt_hero.hero_Lv = 9;
  SumSave::crt_hero.hero_pos = "法修";
  ASSERT_TRUE(notify(NotiList::Refresh_Max_Hero_Attribute));
  EXPECT_EQ(SumSave::crt_MaxHero.Lv, 9);
  EXPECT_EQ(SumSave::crt_MaxHero.totalPower, 3000);
  EXPECT_EQ(stored("user_rank", "value"), fmt::format("hero,法修,{},9,3000;", name));

  // The wallet's gains reach the battle's statistics.
  Battle_Tool::Obtain_Unit(currency_unit::灵珠, 40, 1);
  Battle_Tool::Obtain_Unit(currency_unit::魔丸, 3, 1);
  // Only gains are counted, so this loss leaves Point at 3.
  Battle_Tool::Obtain_Unit(currency_unit::魔丸, -3, 1);
  EXPECT_EQ(Combat_statistics::moeny, 40);
  EXPECT_EQ(Combat_statistics::Point, 3);
}

}  // namespace
}  // namespace yunxu
