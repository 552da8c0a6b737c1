// A fighter's pools refill once a second, within their maxima and at single precision.
#include "rules/battle/battle_health.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

class Regeneration : public SceneTest {};

TEST_F(Regeneration, PoolsRefillWithinTheirMaximaAtSinglePrecision) {
  const Node fighter = make("Prefabs/prefab/monster_battle_attck_item");
  const auto health = fighter.component<BattleHealth>();
  ASSERT_TRUE(health);
  struct Case {
    const char* what;
    int64_t HP, maxHP;
    int gain;
    int64_t expected;
  };
  const Case cases[] = {
      {"a plain gain", 100, 1000, 40, 140},
      {"no further than the maximum", 990, 1000, 40, 1000},
      {"a loss below zero stops at zero", 10, 1000, -40, 0},
      {"2^24 + 1 is kept as 2^24", (int64_t{1} << 24) + 1 - 10, int64_t{1} << 30, 10, int64_t{1} << 24},
  };
  for (const Case& c : cases) {
    health->HP = health->MP = c.HP;
    health->maxHP = health->maxMP = c.maxHP;
    health->HealConsumables(c.gain, c.gain);
    EXPECT_EQ(health->HP, c.expected) << c.what;
    EXPECT_EQ(health->MP, c.expected) << c.what;
  }
  // Inner force and energy refill by 2 and 1 a second, up to their maxima, and only where they have one.
  health->internalforcemaxMP = 5;
  health->internalforceMP = 4;
  health->EnergymaxMp = 0;
  health->EnergyMp = 0;
  health->HealConsumables(1, 1);
  EXPECT_EQ(health->internalforceMP, 5);
  EXPECT_EQ(health->EnergyMp, 0);
  health->EnergymaxMp = 3;
  health->HealConsumables(1, 1);
  EXPECT_EQ(health->EnergyMp, 1);
}

}  // namespace
}  // namespace yunxu
