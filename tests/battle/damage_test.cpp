// The blows of the battle, with every draw scripted in the order the damage model makes them: attack roll,
// defence roll, miss roll (only when 命中 is below 躲避) and critical roll.
#include "rules/battle/damage_model.h"
#include "rules/rules_fixture.h"

namespace yunxu {
namespace {

using namespace Damage;

// Checks the damage formulas on bare records, without a scene. The fixture supplies one attacker
// and one defender, a test changes the attributes it is about, and ScriptedDraws replaces the
// random numbers while it is in scope. The formulas take the draws in a fixed order, so a script
// that misses a roll, or holds one the formula skips, shifts the meaning of those after it.
class Blows : public RulesTest {
 protected:
  Blows() {
    attacker.Type = 1;
    // The starting point of the cases: an attack roll of 15 less a defence roll of 3 is 12, and a
    // critical blow at 150 % makes that 18.
    attacker.damageMin = 10;
    attacker.damageMax = 20;
    attacker.crit_damage = 150;
    defender.DefMin = 2;
    defender.DefMax = 4;
  }

  crtMaxHeroVO attacker;
  crtMaxHeroVO defender;
};

TEST_F(Blows, BasicAttackFollowsTheDrawsAndTheAttributes) {
  struct Case {
    const char* what;
    // Changes the copies for this case; left empty, the case runs on the fixture's values.
    std::function<void(crtMaxHeroVO&, crtMaxHeroVO&)> setup;
    // In the order they are consumed. A case with a miss roll has it third, and a miss ends the
    // list there, since no critical roll follows.
    std::vector<int64_t> draws;
    int64_t damage;
    DamageEnum kind;
    int64_t true_damage;
  };
  const Case cases[] = {
      {"a plain hit draws no miss roll", {}, {15, 3, 99}, 12, DamageEnum::普通伤害, 0},
      {"a defence roll above the attack deals 1",
       [](auto&, auto& d) { d.DefMin = 30, d.DefMax = 40; },
       {10, 30, 99},
       1,
       DamageEnum::普通伤害,
       0},
      {"a miss deals 1 and no true damage",
       [](auto& a, auto& d) { a.Real_harm = 7, d.dodge = 5; },
       {15, 3, 11},
       1,
       DamageEnum::未命中,
       0},
      {"a miss roll of 10 still hits",
       [](auto&, auto& d) { d.dodge = 5; },
       {15, 3, 10, 99},
       12,
       DamageEnum::普通伤害,
       0},
      {"true damage follows a hit",
       [](auto& a, auto&) { a.Real_harm = 7; },
       {15, 3, 99},
       12,
       DamageEnum::普通伤害,
       7},
      {"Lucky 10 rolls the maximum",
       [](auto& a, auto&) { a.Lucky = 10; },
       {20, 3, 99},
       17,
       DamageEnum::普通伤害,
       0},
      {"Lucky 11 multiplies the roll by 210/100",
       [](auto& a, auto&) { a.Lucky = 11; },
       {21, 3, 99},
       41,
       DamageEnum::普通伤害,
       0},
      {"penetration 1000 against no block adds 66 %",
       [](auto& a, auto&) { a.penetrate = 1000; },
       {15, 3, 99},
       19,
       DamageEnum::普通伤害,
       0},
      {"a block above the penetration adds nothing",
       [](auto& a, auto& d) { a.penetrate = 10, d.block = 50; },
       {15, 3, 99},
       12,
       DamageEnum::普通伤害,
       0},
      {"absorption, bonus and reduction scale in turn",
       [](auto& a, auto& d) {
         d.Damage_absorption = 20, a.double_damage = 50, d.Damage_Reduction = 10, a.bonus_Damage = 100,
         d.bonus_Def = 100;
       },
       {15, 3, 99},
       19,
       DamageEnum::普通伤害,
       0},
      {"crit rate 30 against 0 crits below 50",
       [](auto& a, auto&) { a.crit_rate = 30; },
       {15, 3, 49},
       18,
       DamageEnum::暴击伤害,
       0},
      {"crit rate 30 against 0 does not crit at 50",
       [](auto& a, auto&) { a.crit_rate = 30; },
       {15, 3, 50},
       12,
       DamageEnum::普通伤害,
       0},
      {"equal crit rates never crit",
       [](auto& a, auto& d) { a.crit_rate = d.crit_rate = 40; },
       {15, 3, 0},
       12,
       DamageEnum::普通伤害,
       0},
      {"a critical blow stops at the largest blow",
       [](auto& a, auto&) { a.damageMin = 2'000'000'000, a.damageMax = 2'100'000'000, a.crit_rate = 30; },
       {2'000'000'000, 3, 0},
       max_blow,
       DamageEnum::暴击伤害,
       0},
      {"the blow keeps single-precision accuracy: 16 777 219 becomes 16 777 220",
       [](auto& a, auto&) { a.damageMin = 16'777'000, a.damageMax = 16'778'000; },
       {16'777'222, 3, 99},
       16'777'220,
       DamageEnum::普通伤害,
       0},
      {"a magic attacker uses the magic values",
       [](auto& a, auto& d) {
         // Type 2 takes the magic values on both sides: 150 − 20 = 130. Neither draw lies in the
         // physical ranges, 10 to 20 and 2 to 4.
         a.Type = 2, a.MagicdamageMin = 100, a.MagicdamageMax = 200, d.MagicDefMax = 50;
       },
       {150, 20, 99},
       130,
       DamageEnum::普通伤害,
       0},
  };
  for (const Case& c : cases) {
    // Fresh copies for each case, so that no attribute set by one reaches the next.
    crtMaxHeroVO a = attacker;
    crtMaxHeroVO d = defender;
    // Calling an empty std::function throws std::bad_function_call, so the cases without a setup
    // are passed over.
    if (c.setup) c.setup(a, d);
    BasicAttack attack;
    {
      // The inner block ends the script right after the blow, before the results are compared;
      // attack is declared outside so that it outlives the block.
      const ScriptedDraws draws(c.draws);
      attack = basic_attack(a, d);
    }
    EXPECT_EQ(attack.blow.damage, c.damage) << c.what;
    EXPECT_EQ(attack.blow.kind, c.kind) << c.what;
    EXPECT_EQ(attack.true_damage, c.true_damage) << c.what;
  }
}

TEST_F(Blows, MissesComeEightyNineTimesInAHundredWhenTheHitIsShort) {
  // The attacker has no hit of its own, so a dodge of 1 is enough to bring in the miss roll.
  defender.dodge = 1;
  int misses = 0;
  for (int roll = 0; roll < 100; ++roll) {
    const ScriptedDraws draws({roll});
    // iSnHit answers true for a miss. Rolls 0 to 10 hit, which is 11 of the hundred, and 11 to 99
    // miss, which is 89.
    misses += iSnHit(attacker, defender) ? 1 : 0;
  }
  EXPECT_EQ(misses, 89);
}

TEST_F(Blows, ExtremeAttributesGiveAnAnswerWithoutFaults) {
  // Divisors that the attributes can bring to zero or below, and products past 32 bits.
  attacker.crit_rate = -30;
  attacker.penetrate = -500;
  attacker.damageMin = attacker.damageMax = 2'147'483'647;
  attacker.Lucky = 2'000'000'000;
  attacker.double_damage = 2'000'000'000;
  defender.bonus_Def = 2'000'000'000;
  BasicAttack attack;
  {
    // Three draws suffice: the defender has no dodge, so there is no miss roll between the defence
    // and the critical one.
    const ScriptedDraws draws({2'147'483'647, 3, 0});
    attack = basic_attack(attacker, defender);
  }
  // The exact damage is left open. What must hold is the range of a blow, from 1 to max_blow,
  // whatever the attributes.
  EXPECT_GE(attack.blow.damage, 1);
  EXPECT_LE(attack.blow.damage, max_blow);
}

TEST_F(Blows, ElementsRestrainAndWeakenSkills) {
  crtMaxHeroVO caster;
  // Strengths are indexed by element, so the caster has 40 in water (2) and 40 in wood (3), and
  // nothing in fire (1).
  caster.life = {0, 0, 40, 40, 0};
  crtMaxHeroVO earth;
  earth.life = {12, 0, 0, 0, 0};
  const int wood = 3, water = 2, fire = 1;
  EXPECT_EQ(restrain_value(wood, caster, earth), 38);   // 40 × 1.25 − 12
  EXPECT_EQ(restrain_value(water, caster, earth), -8);  // 40 × 0.1 − 12
  // No strength in the skill's element gives 0 outright; the defender's 12 is not taken off. The
  // same goes for -1, a skill without an element.
  EXPECT_EQ(restrain_value(fire, caster, earth), 0);
  EXPECT_EQ(restrain_value(-1, caster, earth), 0);
  // The count of an element raises the restraint by its bonus: three of wood add 30 %.
  caster.life_types[wood] = 3;
  EXPECT_EQ(restrain_value(wood, caster, earth), 50);  // 40 × 1.55 − 12
  // Without an element a monster counts as earth of strength 0.
  const crtMaxHeroVO plain;
  // With the defender's strength at 0 nothing is subtracted: 40 × 1.55 = 62 for wood and 40 × 0.1
  // = 4 for water.
  EXPECT_EQ(restrain_value(wood, caster, plain), 62);
  EXPECT_EQ(restrain_value(water, caster, plain), 4);
  // The last element with a strength is the defender's.
  crtMaxHeroVO two;
  two.life = {12, 0, 0, 0, 5};
  EXPECT_EQ(restrain_value(fire, caster, two), 0);
}

TEST_F(Blows, SkillBlowsTakeInnerForceEnergyAndElement) {
  base_skill_vo skill;
  skill.skill_damage_type = SkillKind::physical;
  skill.skill_damage = 100;
  skill.skill_power = 10;
  skill.skill_spell = 10;
  // Elements count from 1 here but from 0 in life, so 3 reads life[2], the attacker's 40.
  skill.skill_life = 3;  // 水, weakened by the earth below.
  // The second value raises the skill's factor, 100 + 10 × 5 = 150, and the fourth is the inner
  // force one use takes, 20.
  skill.user_values = {"斩", "5", "1", "20"};
  attacker.life = {0, 0, 40, 0, 0};
  defender.life = {12, 0, 0, 0, 0};
  // skill_blow charges these pools directly, so the second blow below starts from what the first
  // one left: 10 inner force, short of the 20 it asks for, and no energy.
  CasterPools pools{30, 10, 10, 1000};
  Blow blow;
  bool energy = false;
  {
    const ScriptedDraws draws({15, 3, 99});
    blow = skill_blow(skill, attacker, pools, defender, &energy);
  }
  // F = 150; e = (12 + 100) × 150 / 100 = 168; × 120 % (inner force) × 110 % (energy) × 0.5 (weakened)
  // × 92 / 100 (v = −8).
  EXPECT_EQ(blow.damage, 102);
  EXPECT_EQ(blow.kind, DamageEnum::技能伤害);
  EXPECT_EQ(pools.internalforceMP, 10);
  EXPECT_EQ(pools.EnergyMp, 0);
  EXPECT_TRUE(energy);

  // Too little inner force is not taken and gives nothing; a skill miss deals 1.
  defender.dodge = 5;
  {
    const ScriptedDraws draws({15, 3, 50});
    blow = skill_blow(skill, attacker, pools, defender, &energy);
  }
  EXPECT_EQ(blow.damage, 1);
  EXPECT_EQ(blow.kind, DamageEnum::技能未命中);
  EXPECT_EQ(pools.internalforceMP, 10);
  EXPECT_FALSE(energy);
}

TEST_F(Blows, TimedDefenceLastsItsCooldownAndThenClears) {
  base_skill_vo guard;
  guard.skill_damage_type = SkillKind::physical_guard;
  guard.skill_damage = 50;
  // The cooldown is also how long the defence lasts, as it is passed to set_state as the duration.
  guard.skill_cd = 10;
  guard.user_values = {"金钟罩", "0", "1", "0"};
  defender.DefMin = 4;
  defender.DefMax = 8;
  set_state(defender, 1, guard_value(guard, defender), guard.skill_cd);
  EXPECT_EQ(skillstate(defender, SkillKind::physical), 3);  // (4 + 8) / 2 × 50 / 100
  EXPECT_EQ(skillstate(defender, SkillKind::magic), 0);
  SumSave::nowtime = SumSave::nowtime + 9;
  EXPECT_EQ(skillstate(defender, SkillKind::physical), 3);
  // Ten seconds in all: the defence still holds at 9 and is over at exactly 10.
  SumSave::nowtime = SumSave::nowtime + 1;
  EXPECT_EQ(skillstate(defender, SkillKind::physical), 0);
  // Turning the clock back tells a cleared state from one merely out of date, which would count as
  // 3 again.
  SumSave::nowtime = SumSave::nowtime - 10;
  EXPECT_EQ(skillstate(defender, SkillKind::physical), 0) << "the state was cleared";
}

TEST_F(Blows, DungeonBossGrowsByAFifthEachAttack) {
  crtMaxHeroVO boss;
  boss.damageMax = 1000;
  // A fifth more would be 2'400'000'000, past the largest int, so the value has to stop at
  // 2'147'483'647.
  boss.hit = 2'000'000'000;
  std::vector<int> grown;
  for (int i = 0; i < 3; ++i) {
    grow_dungeon_boss(boss);
    grown.push_back(boss.damageMax);
  }
  EXPECT_EQ(grown, (std::vector<int>{1200, 1440, 1728}));
  EXPECT_EQ(boss.hit, 2'147'483'647);
}

TEST_F(Blows, ManaCostIsAShareOfTheMaximum) {
  base_skill_vo skill;
  // A percentage, rounded down: 7 % of 99 is 6.93 and costs 6.
  skill.skill_spell = 7;
  EXPECT_EQ(mana_cost(skill, 1000), 70);
  EXPECT_EQ(mana_cost(skill, 99), 6);
}

}  // namespace
}  // namespace yunxu
