/*
 * Turns two fighters' attributes and random draws into the damage of one blow. basic_attack and
 * skill_blow both start from Base_Damage, which sets attack against defence, then apply the miss
 * and the critical hit; a skill adds mana, inner force, energy and the elements. Timed defences
 * live in the record's skill_state, indexed by kind: set_state writes them, and skillstate reads
 * them and clears those that have run out. That is why a defender's record is modifiable here.
 */
#include "rules/battle/damage_model.h"

#include <algorithm>

#include "data/records/sum_save.h"
#include "platform/core/random.h"
#include "rules/rules/elapsed_time.h"
#include "rules/rules/monster_generator.h"

namespace yunxu::Damage {
namespace {

/// The draw that misses: above it, a blow whose 命中 is below the 躲避 misses.
constexpr int miss_threshold = 10;
/// How much the daily-dungeon boss grows with each attack.
constexpr float dungeon_growth = 1.2f;

int to32(int64_t value) { return saturate<int>(value); }

/// The restraint of the five elements: the element that restrains each, and the one that it restrains.
constexpr std::array<int, element_count> restrained_by{3, 2, 0, 4, 1};
// The two tables are inverses: restrained_by[0] is 3 and weakened_by[3] is 0. A change to one
// needs the matching change in the other.
constexpr std::array<int, element_count> weakened_by{2, 4, 1, 0, 3};

}  // namespace

// True means a miss. Equal values hit without a draw.
bool iSnHit(const crtMaxHeroVO& attacker, const crtMaxHeroVO& defender) {
  if (attacker.hit >= defender.dodge) return false;
  return Random::range(0, 100) > miss_threshold;
}

bool isCrate(const crtMaxHeroVO& attacker, const crtMaxHeroVO& defender) {
  const int x = Random::range(0, 100);
  const int64_t divisor = int64_t{attacker.crit_rate} + 30;
  // A resistance so high that the divisor is no longer positive leaves nothing to crit with.
  if (divisor <= 0) return false;
  // The chance in percent: 70 against 20 gives 50 * 100 / 100 = 50. With no advantage over the
  // defender it is 0 or less, and no draw lies below it.
  const int t = to32((int64_t{attacker.crit_rate} - defender.crit_rate) * 100 / divisor);
  return x < t;
}

void set_state(crtMaxHeroVO& record, int k, int value, float seconds) {
  while (count_of(record.skill_state) <= k) record.skill_state.push_back({k, 0, SumSave::latest_time(), 0});
  // A new state replaces the old one and restarts its time; values do not add up. The index must
  // not be negative.
  record.skill_state[k] = {k, value, SumSave::latest_time(), seconds};
}

int skillstate(crtMaxHeroVO& record, int kind) {
  if (kind < 0) return 0;
  while (count_of(record.skill_state) <= kind)
    record.skill_state.push_back({kind, 0, SumSave::latest_time(), 0});
  // Taken after the list has grown, since push_back may move the entries.
  auto& state = record.skill_state[kind];
  if (state.value == 0) return 0;
  const int64_t elapsed = Battle_Tool::SettlementTransport(state.start, Elapsed::seconds);
  // A state of 10 seconds still protects at 9 elapsed and is cleared at 10.
  if (state.seconds > static_cast<float>(elapsed)) return state.value;
  state = {kind, 0, SumSave::latest_time(), 0};
  return 0;
}

int restrain_value(int T, const crtMaxHeroVO& attacker, const crtMaxHeroVO& defender) {
  if (T < 0 || T >= element_count) return 0;
  int I = 0;
  int m = 0;
  for (int j = 0; j < element_count; ++j) {
    if (defender.life[j] != 0) {
      // The last element with a value decides: 0, 5, 0, 8, 0 makes the defender element 3 with
      // strength 8.
      I = j;
      m = defender.life[j];
    }
  }
  float c = 1.25f;
  if (const int* count = attacker.life_types.find(T))
    c = c + static_cast<float>(Battle_Tool::battle_life_bonus(*count)) / 100.f;
  const float A = static_cast<float>(attacker.life[T]);
  // With 40 in element 3 against 20 in element 0, and no bonus from the count, the raise is 40 *
  // 1.25 - 20 = 30. With 40 in element 2 the next line gives 4 - 20 = -16.
  if (restrained_by[I] == T) return std::max(0, truncate<int>(A * c - static_cast<float>(m)));
  if (weakened_by[I] == T) return truncate<int>(A * 0.1f - static_cast<float>(m));
  return 0;
}

// For kinds other than physical and magic the sum stays 0, so the result is the minimum of 1.
int64_t Base_Damage(const crtMaxHeroVO& attacker, crtMaxHeroVO& defender, const base_skill_vo* skill) {
  const int K = skill ? skill->skill_damage_type : attacker.Type;
  int64_t d = 0;
  if (K == SkillKind::physical || K == SkillKind::magic) {
    const bool physical = K == SkillKind::physical;
    const int min = physical ? attacker.damageMin : attacker.MagicdamageMin;
    const int max = physical ? attacker.damageMax : attacker.MagicdamageMax;
    const int def_min = physical ? defender.DefMin : defender.MagicDefMin;
    const int def_max = physical ? defender.DefMax : defender.MagicDefMax;
    const int def_bonus = physical ? defender.bonus_Def : defender.bonus_MagicDef;
    const int dmg_bonus = physical ? attacker.bonus_Damage : attacker.bonus_MagicDamage;

    // Luck lifts the low end of the draw by tenths of the span: 100 to 200 with a Lucky of 5 draws
    // from 150.
    const int lo = to32(min + scale(int64_t{max} - min, attacker.Lucky, 10));
    int a = Random::range(lo, max);
    if (attacker.Lucky > 10) a = to32(scale(int64_t{attacker.Lucky} * 10 + 100, a, 100));
    const int r = Random::range(def_min, def_max);
    const int s = skillstate(defender, K);
    // A draw of 200 against 50 defence with a bonus of 20 leaves 140. A timed defence of 30 makes
    // it 110, and a damage bonus of 50 raises that to 165.
    const int64_t defended = to32(a - to32(scale(int64_t{def_bonus} + 100, r, 100)));
    d = scale(defended - s, int64_t{dmg_bonus} + 100, 100);
  }
  // Absorption works against basic attacks alone; a skill passes it by.
  if (!skill && defender.Damage_absorption >= 1) d = scale(d, 100 - int64_t{defender.Damage_absorption}, 100);
  const int64_t divisor = int64_t{attacker.penetrate} + 500;
  // Penetration can only add: 300 against a block of 100 gives 200 * 100 / 800 = 25 percent more,
  // while a higher block gives 0 and no reduction.
  const int p =
      divisor <= 0 ? 0 : std::max(0, to32((int64_t{attacker.penetrate} - defender.block) * 100 / divisor));
  d = scale(d, int64_t{p} + 100, 100);
  d = scale(d, to32(int64_t{attacker.double_damage} - defender.Damage_Reduction + 100), 100);
  return truncate<int64_t>(std::max(1.0f, static_cast<float>(d)));
}

BasicAttack basic_attack(const crtMaxHeroVO& attacker, crtMaxHeroVO& defender) {
  int64_t d = Base_Damage(attacker, defender, nullptr);
  // A miss still lands as 1 damage, but without the critical draw or true damage.
  if (iSnHit(attacker, defender)) return {{1, DamageEnum::未命中}, 0};
  const bool critical = isCrate(attacker, defender);
  if (critical) d = scale(d, attacker.crit_damage, 100);
  BasicAttack attack{{std::min(d, max_blow), critical ? DamageEnum::暴击伤害 : DamageEnum::普通伤害}, 0};
  // Set apart from the blow, so neither defence nor the critical raise changes it.
  if (attacker.Real_harm >= 1) attack.true_damage = attacker.Real_harm;
  return attack;
}

int skill_strength(const base_skill_vo& skill) {
  return to32(int64_t{skill.skill_damage} + int64_t{skill.level()} * skill.skill_power);
}

int guard_value(const base_skill_vo& skill, const crtMaxHeroVO& caster) {
  const bool physical = skill.skill_damage_type == SkillKind::physical_guard;
  // The guard is the mean defence times the strength: 100 and 200 at 130 percent give 195. The
  // third guard uses magic defence too.
  const int64_t sum =
      physical ? int64_t{caster.DefMin} + caster.DefMax : int64_t{caster.MagicDefMin} + caster.MagicDefMax;
  return to32(to32(sum / 2) * int64_t{skill_strength(skill)} / 100);
}

Blow skill_blow(const base_skill_vo& skill, const crtMaxHeroVO& caster, CasterPools& pools,
                crtMaxHeroVO& defender, bool* energy_spent) {
  const float F = static_cast<float>(skill_strength(skill));
  const float B = static_cast<float>(Base_Damage(caster, defender, &skill));
  const float mana = static_cast<float>(scale(pools.maxMP, skill.skill_spell, 100));
  // The mana share is added before the strength: 300 damage plus 10 percent of 1000 mana, at 150
  // percent, gives 600.
  float e = (B + mana) * F / 100.f;
  if (skill.user_values.size() > 3 && !skill.user_values[3].empty()) {
    const int f = skill.internal_force();
    // Too little inner force costs nothing and gives no raise; 20 spent raises the blow by 20
    // percent.
    if (pools.internalforceMP >= f) {
      pools.internalforceMP -= f;
      e = e * static_cast<float>(int64_t{f} + 100) / 100.f;
    }
  }
  if (energy_spent) *energy_spent = false;
  // Needing at least 1 keeps a fighter whose maximum and energy are both 0 from counting as full.
  // A maximum of 100 doubles the blow.
  if (pools.EnergyMp >= 1 && pools.EnergyMp >= pools.EnergymaxMp) {
    pools.EnergyMp = 0;
    e = e * static_cast<float>(int64_t{pools.EnergymaxMp} + 100) / 100.f;
    if (energy_spent) *energy_spent = true;
  }
  const int v = restrain_value(skill.skill_life - 1, caster, defender);
  // A restrained skill is halved here and lowered again by v below: at -16, 1000 becomes 500 and
  // then 420.
  if (v < 0) e = e * 0.5f;
  if (iSnHit(caster, defender)) return {1, DamageEnum::技能未命中};
  e = e * static_cast<float>(int64_t{v} + 100) / 100.f;
  const bool critical = isCrate(caster, defender);
  if (critical) e = e * static_cast<float>(caster.crit_damage) / 100.f;
  // The floor of 1 also catches a raise below -100, which turns e negative.
  return {truncate<int>(std::max(1.0f, e)), critical ? DamageEnum::暴击技能伤害 : DamageEnum::技能伤害};
}

int mana_cost(const base_skill_vo& skill, int64_t maxMP) {
  return wrap32(scale(skill.skill_spell, maxMP, 100));
}

void grow_dungeon_boss(crtMaxHeroVO& boss) {
  // The growth compounds on the stored record: 100, 120, 144, then 172 with the fraction dropped.
  // The lower damage bounds stay, so the range widens.
  boss.damageMax = truncate<int>(static_cast<float>(boss.damageMax) * dungeon_growth);
  boss.MagicdamageMax = truncate<int>(static_cast<float>(boss.MagicdamageMax) * dungeon_growth);
  boss.hit = truncate<int>(static_cast<float>(boss.hit) * dungeon_growth);
}

}  // namespace yunxu::Damage
