// The rules of the battle screen's loop, as functions of their inputs.
#include "rules/battle/map_loop.h"
#include "platform/core/random.h"
#include "rules/entries/world_boss.h"
#include "rules/rules_fixture.h"

namespace yunxu {
namespace {

class MapLoop : public RulesTest {};

// Each kind of map has a fixed wave size, and monster_row turns a place in that wave into an index
// of the map's monster rows.
TEST_F(MapLoop, WavesEndWithTheBossRow) {
  EXPECT_EQ(wave_size(MapKind::ordinary), 100);
  EXPECT_EQ(wave_size(MapKind::ten_monsters), 10);
  for (const int kind : {MapKind::boss, MapKind::daily_dungeon, MapKind::trial_tower})
    EXPECT_EQ(wave_size(kind), 1);
  for (const int kind : {MapKind::world_boss, MapKind::endless_abyss}) EXPECT_EQ(wave_size(kind), 100);

  struct Case {
    const char* what;
    int rows, number, size, storey;
    int64_t draw;
    int row;
  };
  // The fields run rows, number, size, storey, draw, row. With 4 rows, monster 37 of 100 takes the
  // drawn row 2, but monster 100 takes row 3, the last, whatever was drawn. In the wave of ten the
  // draw has no say either: the ninth gives row 0 although 1 is drawn.
  const Case cases[] = {
      {"an ordinary placement takes the drawn row", 4, 37, 100, -1, 2, 2},
      {"the hundredth is the boss", 4, 100, 100, -1, 2, 3},
      {"a ten-monster map sends its first row", 2, 9, 10, -1, 1, 0},
      {"and its last row tenth", 2, 10, 10, -1, 0, 1},
      {"a boss map always sends its boss", 1, 1, 1, -1, 0, 0},
  };
  for (const Case& c : cases) {
    const ScriptedDraws draws({c.draw});
    EXPECT_EQ(monster_row(c.rows, c.number, c.size, c.storey), c.row) << c.what;
  }
  // Storey 12 over 5 rows gives row 2, the remainder of 12 / 5. The cases above pass -1 as the
  // storey.
  EXPECT_EQ(monster_row(5, 1, 1, 12), 2) << "the tower's floor picks its row";
  // Without rows the result is -1, so a caller has to test it before using it as an index.
  EXPECT_EQ(monster_row(0, 1, 100, -1), -1) << "a map without monsters";
}

TEST_F(MapLoop, RespawnShortensWithTheSearchBonus) {
  EXPECT_FLOAT_EQ(respawn_seconds({}), 5);
  std::vector<int> list(117);
  // Each call overwrites the same entry of the shared list, so bonuses do not add up from one
  // check to the next.
  const auto with = [&](int b) {
    list[to_int(enum_skill_attribute_list::寻怪间隔)] = b;
    return respawn_seconds(list);
  };
  // The results fit 5 - bonus / 10, held between 1 and 5 seconds: 15 gives 3.5 and 40 gives 1,
  // while 90 would give -4 and -20 would give 7.
  EXPECT_FLOAT_EQ(with(15), 3.5f);
  EXPECT_FLOAT_EQ(with(40), 1);
  EXPECT_FLOAT_EQ(with(90), 1);
  EXPECT_FLOAT_EQ(with(-20), 5);
}

TEST_F(MapLoop, DungeonsPayByTheShareOfDamage) {
  // 61 entries make index 60 valid, the number passed as the last argument below.
  SumSave::db_lvs.hero_lv_list = std::vector<int64_t>(61, 5000);
  SumSave::db_lvs.world_lv_list_dic[0] = {{"噬心魔种", 3}};
  struct Case {
    int map_index;
    int64_t dealt;
    int64_t amount;
    const char* line;
  };
  // Damage is measured against 1000 life, so on map 36 dealing 250 pays a quarter of the full 32,
  // which is 8.
  const Case cases[] = {
      {36, 1000, 32, "副本战斗结束,造成伤害 1000\n获得魔丸 32"},
      {36, 250, 8, "副本战斗结束,造成伤害 250\n获得魔丸 8"},
      {32, 500, 55, "副本战斗结束,造成伤害 500\n获得 噬心魔种 * 55"},
      {33, 1000, 60'000'000, "副本战斗结束,造成伤害 1000\n获得灵珠 60000000"},
      {34, 1000, 1000, "副本战斗结束,造成伤害 1000\n获得经验 1000"},
      {37, 100, 6000, "副本战斗结束,造成伤害 100\n获得历练 6000"},
  };
  for (const Case& c : cases) {
    const auto reward = dungeon_reward(c.map_index, 1000, c.dealt, 60);
    // This must be fatal, because the next lines dereference the reward.
    ASSERT_TRUE(reward) << c.map_index;
    EXPECT_EQ(reward->amount, c.amount) << c.map_index;
    EXPECT_EQ(reward->text, c.line) << c.map_index;
  }
  EXPECT_FALSE(dungeon_reward(35, 1000, 1000, 60)) << "no small world, no 灵气";
  // The small world is created only after the check that map 35 pays nothing without one.
  SumSave::crt_world.emplace().World_Lv = 4;
  EXPECT_EQ(dungeon_reward(35, 1000, 1000, 60)->amount, 500);
  EXPECT_FALSE(dungeon_reward(31, 1000, 1000, 60));
  EXPECT_EQ(dungeon_reward(36, 0, 0, 60)->amount, 0)
      << "a boss without life pays nothing, and divides by nothing";
}

TEST_F(MapLoop, TowerFloorsPayByTens) {
  // The points fit (floor / 10 + 1) * 10,000 in whole numbers: 9 gives 1 ten thousand, 20 gives 3
  // and 700 gives 71.
  EXPECT_EQ(tower_point(9), 10'000);
  EXPECT_EQ(tower_point(20), 30'000);
  EXPECT_EQ(tower_point(700), 710'000);
  EXPECT_TRUE(tower_bonus_floor(20));
  // Floor 0 divides by ten as well, yet it earns no bonus.
  EXPECT_FALSE(tower_bonus_floor(0));
  EXPECT_FALSE(tower_bonus_floor(9));
}

TEST_F(MapLoop, WorldBossDamageComesFromThePowerAndPaysByItsLevel) {
  // A power of 10 000 draws from 5000 up to 5999.
  std::pair<int64_t, int64_t> bounds;
  // The upper bound is exclusive, so high - 1 is the largest value a draw may give.
  Random::replace([&](int64_t low, int64_t high) {
    bounds = {low, high};
    return high - 1;
  });
  EXPECT_EQ(panel_wodleBoss::draw_damage(10'000), 5999);
  // The lambda refers to the local `bounds`, so it is taken out before that variable goes away.
  Random::replace({});
  EXPECT_EQ(bounds, (std::pair<int64_t, int64_t>{5000, 6000}));
  // The levels of a new zone: 1 1|2 3000|3 6000|4 10000|5 20000|6 35000|7 100000|8 200000.
  SumSave::db_world_boos = {};
  // The damages sit at the edges of the levels: 2999 is still level 1, 5999 level 2 and 6000
  // already level 3. Damage of 0 reaches no level, and anything past 200,000 stays at 8.
  const std::pair<int64_t, int> cases[] = {{0, 0}, {1, 1}, {2999, 1}, {5999, 2}, {6000, 3}, {250'000, 8}};
  for (const auto& [damage, level] : cases) EXPECT_EQ(panel_wodleBoss::damage_level(damage), level) << damage;
}

}  // namespace
}  // namespace yunxu
