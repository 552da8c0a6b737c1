// Monsters made from their templates, with every draw scripted in the order the generator makes them.
#include "rules/rules/monster_generator.h"
#include "rules/rules_fixture.h"

namespace yunxu {
namespace {

using Battle_Tool::crate_monster;

// Checks how crate_monster turns a template and a map into a finished monster. The rank scales
// rewards and values, and the state, drawn last, can then replace a value with one worked out from
// the template. Daily dungeons also follow the hero's level, and tower floors compute their values
// from the floor number. The fixture's map has no element, so a test that wants one sets map_life
// and scripts the extra draws in front.
class Monsters : public RulesTest {
 protected:
  Monsters() {
    pattern.show_name = "山魈";
    pattern.index = 4;
    pattern.Lv = 10;
    pattern.Exp = 100;
    pattern.MaxHP = 1000;
    pattern.damageMin = 20;
    pattern.damageMax = 50;
    pattern.MagicdamageMax = 30;
    pattern.hit = 3;
    pattern.crit_rate = 8;
    // The odd number shows that halving drops the fraction: 151 becomes 75.
    pattern.attack_speed = 151;
    pattern.attack_distance = 40;
    pattern.DefMax = 10;
    pattern.MagicDefMax = 12;
    pattern.Heal_Hp = 5;
    pattern.move_speed = 90;
    map.map_index = 7;
    map.need_lv = 7;
  }

  crtMaxHeroVO pattern;
  user_map_vo map;
};

// Draws: the element's count (only on a map with an element), 灵珠, the rank (a second draw below 10), what
// a boss map multiplies, and the state.
TEST_F(Monsters, RankAndMapKindSetRewardsAndValues) {
  struct Case {
    const char* what;
    int map_type;
    bool isBoss;
    std::vector<int64_t> draws;
    int Monster_Lv, Point;
    int64_t Exp;
    int unit;
    int64_t MaxHP;
    int damageMax;
  };
  // A first rank draw of 10 stays at rank 1; below 10, a second draw of 10 gives rank 2 and 9
  // gives rank 3. Rank 2 means Exp × 5, health × 3 and damage × 2, and rank 3 means × 25, × 9 and
  // × 3. 灵珠 is the draw plus 1, and bosses multiply it: 61 × 10 = 610 for the wave's boss. On the
  // boss map the draws 60 and 70 are factors: 100 × 60 = 6000 Exp and 61 × 70 = 4270 灵珠, with
  // health and damage left as in the template.
  const Case cases[] = {
      {"a normal monster", MapKind::ordinary, false, {60, 10, 0}, 1, 0, 100, 61, 1000, 50},
      {"an elite", MapKind::ordinary, false, {60, 9, 10, 0}, 2, 5, 500, 61, 3000, 100},
      {"a rank-3 monster", MapKind::ordinary, false, {60, 0, 9, 0}, 3, 9, 2500, 61, 9000, 150},
      {"the wave's boss", MapKind::ordinary, true, {60, 50, 0}, 3, 9, 1000, 610, 9000, 150},
      {"a ten-monster map's boss", MapKind::ten_monsters, true, {60, 0, 0, 0}, 3, 9, 3000, 1830, 1000, 50},
      {"a ten-monster map's elite", MapKind::ten_monsters, false, {60, 0, 10, 0}, 2, 5, 500, 61, 3000, 100},
      {"a boss map", MapKind::boss, false, {60, 0, 0, 60, 70, 0}, 3, 13, 6000, 4270, 1000, 50},
      {"a world boss", MapKind::world_boss, false, {60, 0, 10, 0}, 5, 0, 500, 61, 3000, 100},
  };
  for (const Case& c : cases) {
    map.map_type = c.map_type;
    crtMaxHeroVO monster;
    {
      const ScriptedDraws draws(c.draws);
      monster = crate_monster(pattern, map, c.isBoss, -1);
    }
    EXPECT_EQ(monster.Monster_Lv, c.Monster_Lv) << c.what;
    EXPECT_EQ(monster.Point, c.Point) << c.what;
    EXPECT_EQ(monster.Exp, c.Exp) << c.what;
    EXPECT_EQ(monster.unit, c.unit) << c.what;
    EXPECT_EQ(monster.MaxHP, c.MaxHP) << c.what;
    EXPECT_EQ(monster.damageMax, c.damageMax) << c.what;
    EXPECT_EQ(monster.map_index, 7) << c.what;
    EXPECT_EQ(monster.Type, 1) << c.what;
    EXPECT_EQ(monster.show_name, "山魈") << c.what;
    EXPECT_EQ(monster.attack_speed, 151) << c.what;
  }
}

TEST_F(Monsters, ValuesScaleByTheirRank) {
  map.map_type = MapKind::ordinary;
  // The pair 0 and 9 gives rank 3, so the fighting values below triple, while move speed and
  // attack distance stay as in the template.
  const ScriptedDraws draws{50, 0, 9, 0};
  const crtMaxHeroVO monster = crate_monster(pattern, map, false, -1);
  EXPECT_EQ(monster.damageMin, 60);
  EXPECT_EQ(monster.hit, 30);  // (3 + the map's level 7) × 3
  EXPECT_EQ(monster.crit_rate, 24);
  EXPECT_EQ(monster.Heal_Hp, 15);
  EXPECT_EQ(monster.move_speed, 90);
  EXPECT_EQ(monster.attack_distance, 40);
  EXPECT_EQ(monster.unit, 51);
  EXPECT_EQ(monster.monster_attrList, std::vector<int>{0});
}

TEST_F(Monsters, AHugeTemplateSaturates) {
  map.map_type = MapKind::ordinary;
  // One more than a ninth of the limit: 238609295 × 9 = 2147483655, just past the largest int, so
  // the rank's factor has to stop at the limit.
  pattern.MaxHP = std::numeric_limits<int>::max() / 9 + 1;
  const ScriptedDraws draws{50, 0, 9, 0};
  EXPECT_EQ(crate_monster(pattern, map, false, -1).MaxHP, std::numeric_limits<int>::max());
}

TEST_F(Monsters, TheElementCountGrowsWhileDrawsMiss) {
  map.map_type = MapKind::ordinary;
  map.map_life = 2;
  map.need_lv = 10;
  // The count starts at 1 and grows with each miss. A 20 stops it at once, while 21 misses and the
  // following 40 stops it at 2. Four misses with 99 reach 5, and a fifth draw is still made there.
  const std::tuple<std::vector<int64_t>, int, int> cases[] = {
      {{20}, 1, 21}, {{21, 40}, 2, 22}, {{99, 99, 99, 99, 99}, 5, 44}};
  for (const auto& [counts, count, strength] : cases) {
    std::vector<int64_t> all = counts;
    all.insert(all.end(), {50, 50, 0});  // then 灵珠, the rank and the state
    const ScriptedDraws draws(all);
    const crtMaxHeroVO monster = crate_monster(pattern, map, false, -1);
    // The map's element 2 is stored under index 1, in life_types as well as in life.
    EXPECT_EQ(monster.life_types, (OrderedMap<int, int>{{1, count}})) << count;
    EXPECT_EQ(monster.life, (std::array<int, 5>{0, strength, 0, 0, 0})) << count;
  }
}

TEST_F(Monsters, DailyDungeonsFollowTheHerosLevel) {
  map.map_type = MapKind::daily_dungeon;
  map.map_life = 2;
  map.need_lv = 10;
  // In these cases the strength grows by 2 for each hero level: 2 × 25 - 39 = 11 and 2 × 55 - 39 =
  // 71. Health is still the template's 1000 at level 40 and three times that at 55.
  const std::tuple<int, int64_t, int> cases[] = {
      {55, 3000, 71}, {40, 1000, 41}, {39, 1000, 39}, {25, 1000, 11}};
  for (const auto& [level, hp, strength] : cases) {
    SumSave::crt_MaxHero.Lv = level;
    // The 20 keeps the element's count at 1, so the strength varies with the level alone. A rank
    // draw is still made.
    const ScriptedDraws draws{20, 60, 50, 0};
    const crtMaxHeroVO monster = crate_monster(pattern, map, false, -1);
    EXPECT_EQ(monster.MaxHP, hp) << level;
    EXPECT_EQ(monster.life[1], strength) << level;
    EXPECT_EQ(monster.Monster_Lv, 4) << level;
    EXPECT_EQ(monster.Point, 0) << level;
  }
}

TEST_F(Monsters, TowerFloorsIgnoreTheTemplate) {
  map.map_type = MapKind::trial_tower;
  // Floors count from 0, and the values follow floor + 1: health is 1 × 100, 21 × 1000 and 41 ×
  // 10000. Attack speed falls by 2 a floor from 298, and distance grows by 10 a floor from 110.
  const std::tuple<int, int64_t, int, int, int, int> cases[] = {
      {0, 100, 298, 110, 0, 0}, {20, 21000, 258, 310, 4, 60}, {40, 410000, 218, 510, 3, 120}};
  for (const auto& [floor, hp, speed, distance, element, strength] : cases) {
    const ScriptedDraws draws{60, 50, 0};
    const crtMaxHeroVO monster = crate_monster(pattern, map, false, floor);
    EXPECT_EQ(monster.MaxHP, hp) << floor;
    EXPECT_EQ(monster.attack_speed, speed) << floor;
    EXPECT_EQ(monster.attack_distance, distance) << floor;
    EXPECT_EQ(monster.life[element], strength) << floor;
    EXPECT_EQ(monster.crit_damage, 5 * (floor + 1) + 150) << floor;
    // The division drops the remainder, so floor 20 gives 21 / 10 = 2.
    EXPECT_EQ(monster.Lucky, (floor + 1) / 10) << floor;
    EXPECT_EQ(monster.bonus_Hp, 0) << floor;
    EXPECT_EQ(monster.Exp, 100) << floor;
  }
}

TEST_F(Monsters, EachStateChangesOneValueFromTheTemplate) {
  map.map_type = MapKind::ordinary;
  using Get = std::function<int64_t(const crtMaxHeroVO&)>;
  // A changed value is one and a half times the template's, without the fraction, so healing goes
  // from 5 to 7; attack speed is halved instead. State 0 leaves the elite's health of 3000, while
  // state 1 puts 1000 × 3 / 2 = 1500 in its place. States 6 and 8 change two fields, so their sums
  // check both.
  const std::tuple<int, Get, int64_t> cases[] = {
      {0, [](const auto& m) { return m.MaxHP; }, 3000},
      {1, [](const auto& m) { return m.MaxHP; }, 1500},
      {3, [](const auto& m) { return m.attack_speed; }, 75},
      {5, [](const auto& m) { return m.Heal_Hp; }, 7},
      {6, [](const auto& m) { return m.DefMax + m.MagicDefMax; }, 15 + 18},
      {7, [](const auto& m) { return m.attack_distance; }, 60},
      {8, [](const auto& m) { return m.damageMax + m.MagicdamageMax; }, 75 + 45},
      {9, [](const auto& m) { return m.crit_rate; }, 12},
  };
  for (const auto& [state, get, value] : cases) {
    const ScriptedDraws draws{50, 9, 10, state};  // an elite: everything doubled, the state's value not
    const crtMaxHeroVO monster = crate_monster(pattern, map, false, -1);
    EXPECT_EQ(get(monster), value) << state;
    EXPECT_EQ(monster.monster_attrList, std::vector<int>{state});
  }
}

}  // namespace
}  // namespace yunxu
