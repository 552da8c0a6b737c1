// The battle played as a player plays it: from the login screen, with the shipped content and the totals
// that the hero's own records give.
#include <regex>

#include "support/client.h"

namespace yunxu {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The number that follows a label of the battle statistics, such as "击杀总数：".
int64_t statistic(const std::string& statistics, const std::string& label) {
  const auto at = statistics.find(label);
  if (at == std::string::npos) return -1;
  return std::stoll(statistics.substr(at + label.size()));
}

/// The level and the percentage of the next level that a status text such as "Lv.12(30%)" shows.
std::pair<int, int> level_shown(const std::string& text) {
  std::smatch match;
  if (!std::regex_search(text, match, std::regex(R"(Lv\.(\d+)\((\d+)%\))"))) return {-1, -1};
  return {std::stoi(match[1]), std::stoi(match[2])};
}

class BattlePlay : public PlayTest {
 protected:
  std::string statistics() { return game.text("panel_fight/Combat_statistics"); }
  std::string wave() { return game.text("panel_fight/battle_pos/map_name"); }
  void enter_from_map_list(const std::string& map) {
    game.send("open panel_map");
    game.send("press 地图列表");
    game.send("press " + map);
    game.send("press 进入地图");
  }
};

TEST_F(BattlePlay, ANewHeroFightsFromTheStartAndFindsItAllAgainAfterARestart) {
  game.enter();
  // The hero sets out for the first map as the character comes into play, behind the main screen.
  game.send("wait 300");
  game.send("confirm");
  game.send("open panel_fight");
  EXPECT_THAT(wave(), HasSubstr("青石村外("));
  const std::string fought = statistics();
  EXPECT_GT(statistic(fought, "击杀总数："), 20);
  EXPECT_EQ(statistic(fought, "死亡次数："), 0);
  EXPECT_THAT(game.text("panel_fight/info_list"), HasSubstr("获得"));
  const auto [level, percent] = level_shown(game.text("panel_fight/panel_role_health"));
  EXPECT_GT(level, 1);
  game.quit();
  EXPECT_EQ(db.sql("SELECT hero_lv FROM mo_user_hero"), std::to_string(level));
  EXPECT_EQ(db.sql("SELECT user_map_index FROM mo_user_value"), "青石村外");
  EXPECT_NE(db.sql("SELECT CONCAT(IFNULL(bag_value, ''), IFNULL(material_value, '')) FROM mo_user_value"), "")
      << "the loot";

  // Two hours later: the time away pays the first map's experience, and the levels that it earns come at
  // once, so the status bar never reads past a full level.
  game.enter("2030-01-01 14:00:00");
  game.send("wait 1");
  const auto [later, later_percent] = level_shown(game.text("panel_main"));
  EXPECT_GT(later, level);
  EXPECT_LE(later_percent, 100);
  game.send("open panel_fight");
  EXPECT_THAT(wave(), HasSubstr("青石村外("));
}

TEST_F(BattlePlay, AFallenHeroRisesOnTheHardMapItChose) {
  // Level 60 with nothing worn, on a map whose monsters strike four times as hard as shipped.
  enter_with(
      "UPDATE mo_user_hero SET hero_lv = '60', hero_exp = '0';"
      "UPDATE db_monster SET damageMin = damageMin * 4, damageMax = damageMax * 4,"
      " MagicdamageMin = MagicdamageMin * 4, MagicdamageMax = MagicdamageMax * 4 WHERE `index` = 13");
  enter_from_map_list("沉沙古城");
  game.send("wait 150");
  game.send("confirm");
  EXPECT_GE(statistic(statistics(), "死亡次数："), 1);
  EXPECT_THAT(wave(), HasSubstr("沉沙古城("));
  const std::string hero = db.sql("SELECT hero_name FROM mo_user_hero");
  EXPECT_THAT(game.text("panel_fight/battle_pos/player_pos"), HasSubstr(hero)) << "the hero stands again";
}

TEST_F(BattlePlay, EveryKindOfMapIsReachedAndFoughtAndWhatItCostsIsSaved) {
  enter_with(
      "UPDATE mo_user_hero SET hero_lv = '60', hero_exp = '0';"
      "UPDATE mo_user_value SET material_value = '血牙狼窟通行证 1,中品噬心魔种 2'");
  struct Case {
    const char* kind;
    std::vector<std::string> commands;
    const char* wave;
  };
  const Case cases[] = {
      {"ordinary", {"open panel_map", "press 地图列表", "press 葬旧墟", "press 进入地图"}, "葬旧墟(1/100)"},
      {"ten monsters",
       {"open panel_map", "press 地图列表", "press 腐咒兽冢", "press 进入地图"},
       "腐咒兽冢(1/10)"},
      {"boss", {"open panel_map", "press 地图列表", "press 血牙狼窟", "press 进入地图"}, "血牙狼窟(1/1)"},
      {"daily dungeon",
       {"open Daily_copies", "tap Daily_copies/Scroll View/Viewport/Content/#1", "confirm"},
       "魔丸副本(1/1)"},
      {"world boss", {"open panel_TrialTower", "press 进入魔殿"}, "墟界魔殿(1/100)"},
      {"trial tower", {"open Trial_Tower", "press 挑战"}, "试炼塔(1层)"},
      {"endless abyss", {"open Endless_Battle", "press 挑战"}, "无尽深渊(1/100)"},
  };
  for (const Case& c : cases) {
    for (const std::string& command : c.commands) game.send(command);
    game.send("open panel_fight");
    EXPECT_THAT(wave(), HasSubstr(c.wave)) << c.kind;
    const auto ends = [&] {
      const std::string now = statistics();
      return statistic(now, "击杀总数：") + statistic(now, "死亡次数：");
    };
    const int64_t before = ends();
    game.send("wait 180");
    game.send("confirm");
    // The world boss outlives these blows; on every other kind a monster or the hero falls.
    if (std::string(c.kind) != "world boss") {
      EXPECT_GT(ends(), before) << c.kind;
    }
  }
  game.quit();
  EXPECT_THAT(db.sql("SELECT material_value FROM mo_user_value"),
              Not(testing::AnyOf(HasSubstr("通行证"), HasSubstr("中品噬心魔种"))))
      << "each ticket was paid";
  EXPECT_THAT(db.sql("SELECT map_value FROM mo_user_needlist"), HasSubstr("魔丸副本"));
  EXPECT_THAT(db.sql("SELECT map_value FROM mo_user_needlist"), HasSubstr("墟界魔殿"));
}

}  // namespace
}  // namespace yunxu
