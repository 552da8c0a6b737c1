// What a kill pays, with every draw scripted in the order the kill makes them: the 至尊卡's 历练, the
// number of drop rolls by rank, the double drop, and then each roll's pick of a line and its chance.
#include "rules/battle/kill_rewards.h"
#include "frame/common/show_color.h"
#include "rules/rules/combat_statistics.h"
#include "rules/rules/drop_roller.h"
#include "rules/rules_fixture.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using enum enum_skill_attribute_list;
using testing::Contains;
using testing::ElementsAreArray;
using testing::Not;

// Sets up one item, one map and one monster in memory, so that each amount a kill pays can be
// worked out by hand. The test then runs one table of cases through kill_rewards, resetting before
// each case whatever a kill changes.
class KillRewards : public RulesTest {
 protected:
  KillRewards() {
    Bag_Base_VO& herb = SumSave::db_stditems.emplace_back();
    herb.Name = "灵草";
    // The map's drop line names this item, so the name must be the same in both places.
    herb.StdMode = "材料";
    user_map_vo& map = SumSave::db_maps.emplace_back();
    map.map_index = 1;
    map.map_name = "山门";
    map.map_type = MapKind::ordinary;
    // One line that every roll hits, so that the herbs count the rolls.
    map.ProfitList = "灵草 10/10 灵草";
    monster.show_name = "山魈";
    // Ties the monster to the map above, whose drop line the rolls use.
    monster.map_index = 1;
    monster.Exp = 100;
    monster.unit = 50;
    monster.Point = 30;
    // With these percentages a kill pays 100 + 20 = 120 experience, 50 + 5 = 55 灵珠 and 30 + 15 =
    // 45 历练.
    bonus(经验加成, 20);
    bonus(灵珠收益, 10);
    bonus(人物历练, 50);
    Combat_statistics::Init();
    Combat_statistics::superlative = 0;
    ConfigBattle::Instance();
  }

  crtMaxHeroVO monster;
};

TEST_F(KillRewards, RollsByRankAndPaysEachLineWhereItBelongs) {
  // The amount shown is the one before the bonus, with the bonus in red behind it. The bracket
  // stands before the word 经验 here, but after the word 历练 in the line for points.
  const std::string exp_line = "击杀 山魈 获得 100" + Show_Color::Red(" (+20)") + "经验";
  const std::string unit_line = "击杀 山魈 获得 50" + Show_Color::Red(" (+5)") + "灵珠";
  const std::string point_line = "击杀 山魈 获得 30历练" + Show_Color::Red(" (+15)");
  // The card's 历练 has no bracket because the 50 percent bonus does not apply to it: a draw of 2
  // pays 2.
  const std::string card_line = "至尊卡击杀 山魈 获得 2历练";
  // The defaults describe a normal monster on an ordinary map, so a row names only what differs.
  // Designated initializers must follow the order of declaration, so moving a member means
  // reordering the rows.
  struct Case {
    const char* what;
    int rank;
    int map_type = MapKind::ordinary;
    bool card = false;
    bool twice = false;
    // Switching the log off drops only the lines for experience and 灵珠. The lines for 历练, the card
    // and the drops stay, and the amounts paid do not change.
    bool log_on = true;
    /// The draws before the drop rolls.
    std::vector<int64_t> draws;
    // The rolls after any doubling. It sets how many draws are added to the script, and how many
    // herbs and drop lines are expected.
    int rolls;
    // The 历练 held after the kill, whether it came from the monster or from the card.
    int64_t point;
    int64_t unit;
    /// The lines before the drops' own.
    Texts lines;
    /// What the kill counts as an elite's or a boss's: the statistics, the pass's daily tasks and the
    /// achievement of bosses killed.
    int elites = 0;
    int bosses = 0;
    // Apart from bosses, because a boss on an ordinary map or in a daily dungeon counts as a boss
    // killed but not for this task.
    int boss_map_kills = 0;
  };
  // An elite's one draw is its number of rolls. A boss makes two draws and the second is the
  // number, so 2, 7 gives 7 rolls. A double drop adds one more draw, and a 0 there doubles the
  // rolls: 4, 10, 0 gives 20. Where the chance of a double drop is 0, the script holds no draw for
  // it.
  const Case cases[] = {
      {.what = "a normal monster",
       .rank = 1,
       .draws = {},
       .rolls = 1,
       .point = 0,
       .unit = 55,
       .lines = {exp_line, unit_line}},
      {.what = "a normal monster, double drop",
       .rank = 1,
       .twice = true,
       .draws = {0},
       .rolls = 2,
       .point = 0,
       .unit = 55,
       .lines = {exp_line, unit_line}},
      {.what = "a normal monster under the 至尊卡",
       .rank = 1,
       .card = true,
       .draws = {2},
       .rolls = 1,
       .point = 2,
       .unit = 55,
       .lines = {card_line, exp_line, unit_line}},
      {.what = "an elite",
       .rank = 2,
       .draws = {3},
       .rolls = 3,
       .point = 45,
       .unit = 55,
       .lines = {point_line, exp_line, unit_line},
       .elites = 1},
      {.what = "an elite, double drop",
       .rank = 2,
       .twice = true,
       .draws = {4, 0},
       .rolls = 8,
       .point = 45,
       .unit = 55,
       .lines = {point_line, exp_line, unit_line},
       .elites = 1},
      {.what = "an elite under the 至尊卡 pays no card 历练",
       .rank = 2,
       .card = true,
       .draws = {2},
       .rolls = 2,
       .point = 45,
       .unit = 55,
       .lines = {point_line, exp_line, unit_line},
       .elites = 1},
      {.what = "a boss",
       .rank = 3,
       .draws = {2, 7},
       .rolls = 7,
       .point = 45,
       .unit = 55,
       .lines = {point_line, exp_line, unit_line},
       .bosses = 1},
      {.what = "a boss of a boss map counts the map's task too",
       .rank = 3,
       .map_type = MapKind::boss,
       .draws = {2, 6},
       .rolls = 6,
       .point = 45,
       .unit = 55,
       .lines = {point_line, exp_line, unit_line},
       .bosses = 1,
       .boss_map_kills = 1},
      {.what = "a boss, double drop",
       .rank = 3,
       .twice = true,
       .draws = {4, 10, 0},
       .rolls = 20,
       .point = 45,
       .unit = 55,
       .lines = {point_line, exp_line, unit_line},
       .bosses = 1},
      {.what = "a boss of a daily dungeon pays without bonus and shows it",
       .rank = 3,
       .map_type = MapKind::daily_dungeon,
       .draws = {3, 5},
       .rolls = 5,
       .point = 30,
       .unit = 50,
       .lines = {point_line, exp_line, unit_line},
       .bosses = 1},
      // The ranks of the maps of their own: none is an elite or a boss, and each pays the 历练 and the
      // rolls of one.
      {.what = "a daily-dungeon monster pays without bonus and shows it",
       .rank = 4,
       .map_type = MapKind::daily_dungeon,
       .draws = {3},
       .rolls = 3,
       .point = 30,
       .unit = 50,
       .lines = {point_line, exp_line, unit_line}},
      {.what = "a daily-dungeon monster under the 至尊卡 pays no card 历练, double drop",
       .rank = 4,
       .map_type = MapKind::daily_dungeon,
       .card = true,
       .twice = true,
       .draws = {2, 0},
       .rolls = 4,
       .point = 30,
       .unit = 50,
       .lines = {point_line, exp_line, unit_line}},
      {.what = "the world boss",
       .rank = 5,
       .map_type = MapKind::world_boss,
       .draws = {2},
       .rolls = 2,
       .point = 45,
       .unit = 55,
       .lines = {point_line, exp_line, unit_line}},
      {.what = "a monster of the trial tower",
       .rank = 6,
       .map_type = MapKind::trial_tower,
       .draws = {4},
       .rolls = 4,
       .point = 45,
       .unit = 55,
       .lines = {point_line, exp_line, unit_line}},
      {.what = "a monster of the endless abyss, with the log off",
       .rank = 7,
       .map_type = MapKind::endless_abyss,
       .log_on = false,
       .draws = {3},
       .rolls = 3,
       .point = 45,
       .unit = 55,
       .lines = {point_line}},
      {.what = "a normal monster with the log off",
       .rank = 1,
       .card = true,
       .log_on = false,
       .draws = {2},
       .rolls = 1,
       .point = 2,
       .unit = 55,
       .lines = {card_line}},
      {.what = "an elite with the log off",
       .rank = 2,
       .log_on = false,
       .draws = {2},
       .rolls = 2,
       .point = 45,
       .unit = 55,
       .lines = {point_line},
       .elites = 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All that a kill adds to is emptied here, so each row's numbers stand for one kill and do not
    // depend on the rows before it.
    SumSave::crt_user_unit.Init("0,0,0,0,0,0,");
    SumSave::crt_hero.hero_Exp = 0;
    SumSave::crt_bag_resources.Init("");
    SumSave::crt_pass = {};
    SumSave::crt_achievement.user_achievements.clear();
    Combat_statistics::elitenumber = 0;
    Combat_statistics::bossnumber = 0;
    SumSave::crt_player_buff.player_Buffs.clear();
    // Stamped with the latest time, so that the card is in force when the kill looks for it.
    if (c.card)
      SumSave::crt_player_buff.player_Buffs["至尊卡"] = {SumSave::latest_time(), 60, 1, State_List::至尊卡};
    // Set in both cases, since the chance given for a doubled row would otherwise last into the
    // next one.
    bonus(物品双倍掉落概率, c.twice ? 100 : 0);
    // A toast left by an earlier doubled row would fail the check that a plain row shows none.
    toasts.clear();
    // The monster's rank is carried in its level field, and the rewards are chosen by it.
    monster.Monster_Lv = c.rank;
    // A copy, as the table is constant and each roll adds two draws. The boss with a double drop
    // ends up with 3 + 20 * 2 = 43.
    std::vector<int64_t> draws = c.draws;
    // Each roll picks the map's one line and hits it.
    for (int roll = 0; roll < c.rolls; ++roll) draws.insert(draws.end(), {0, 0});
    Texts lines;
    {
      // Lives in a block of its own, so the script covers the kill and nothing that follows.
      const ScriptedDraws scripted(draws);
      lines = kill_rewards(monster, c.map_type, c.log_on);
    }
    Texts expected = c.lines;
    // The drops' lines come after all the others, one for each roll and not summed into one line.
    expected.insert(expected.end(), static_cast<std::size_t>(c.rolls), "获得 灵草 * 1");
    EXPECT_THAT(lines, ElementsAreArray(expected));
    EXPECT_EQ(SumSave::crt_bag_resources.count("灵草"), c.rolls);
    EXPECT_EQ(held(currency_unit::历练), c.point);
    EXPECT_EQ(held(currency_unit::灵珠), c.unit);
    // In a daily dungeon too, where 灵珠 and 历练 are paid without their bonus.
    EXPECT_EQ(SumSave::crt_hero.hero_Exp, 120) << "experience takes its bonus on every map";
    EXPECT_EQ(Combat_statistics::elitenumber, c.elites);
    EXPECT_EQ(SumSave::crt_pass.data_day_state[PassTask::elites_killed], c.elites);
    EXPECT_EQ(Combat_statistics::bossnumber, c.bosses);
    EXPECT_EQ(SumSave::crt_pass.data_day_state[PassTask::bosses_killed], c.bosses);
    // The achievements were cleared above, so a kill that is no boss may leave no entry, and 0 is
    // read in its place.
    EXPECT_EQ(SumSave::crt_achievement.user_achievements.value_or("击杀Boss", 0), c.bosses);
    EXPECT_EQ(SumSave::crt_pass.data_day_state[PassTask::boss_map_kills], c.boss_map_kills);
    if (c.twice) {
      EXPECT_THAT(toasts, Contains("获得双倍掉落"));
    } else {
      EXPECT_THAT(toasts, Not(Contains("获得双倍掉落")));
    }
  }
}

}  // namespace
}  // namespace yunxu
