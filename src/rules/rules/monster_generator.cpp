/*
 * Builds one battle monster from a template row, a map and chance. crate_monster first sets what
 * does not depend on the map's kind, then apply_map_kind rewrites rewards and returns a
 * multiplier, and scale_values applies that multiplier to the template's combat values. A tower
 * floor takes tower_values instead and ignores the multiplier. The steps work on the same record
 * and overwrite each other's fields, so their order decides the result. The sums use saturating or
 * 64-bit arithmetic in most places, so that large table values stop at the type's limit.
 */
#include "rules/rules/monster_generator.h"

#include <cmath>

#include "data/records/sum_save.h"
#include "platform/core/random.h"

namespace yunxu::Battle_Tool {
namespace {

// Indexed by the count of one element, 0 to 6; battle_life_bonus checks the range before reading.
constexpr std::array life_bonus{0, 5, 10, 30, 60, 120, 120};
constexpr int percent = 100;

// The numbers matter: apply_map_kind returns a rank as the multiplier of the values, and rank - 1
// serves as an exponent and as a factor for the points.
enum Rank { normal = 1, elite, boss };

/// A product with a fraction or a power, in single precision, as a 32-bit value.
int scaled(int64_t value, float factor) { return truncate<int>(static_cast<float>(value) * factor); }
float power(int base, int exponent) {
  return std::pow(static_cast<float>(base), static_cast<float>(exponent));
}
// Stops at the limits of int instead of overflowing.
int times(int value, int factor) { return saturating_mul(value, factor); }

/// The count of the map's element: it grows while draws miss 20 % × count.
void draw_element(crtMaxHeroVO& monster, const user_map_vo& map) {
  // The draw runs from 0 to 99, so at count 5 the threshold of 100 cannot be missed and the loop
  // ends there at the latest.
  constexpr int chance_per_count = 20;
  // A map without a valid element leaves the monster without a drawn one; the check also guards
  // the array index below.
  if (map.map_life < 1 || map.map_life > element_count) return;
  const int element = map.map_life - 1;
  int count = 1;
  while (Random::range(0, percent) > chance_per_count * count) ++count;
  monster.life_types[element] = count;
  // With need_lv 50 and count 3 the bonus is 30, so the strength is 50 × 130 × 2 / 100 = 130. The
  // product is formed in 64 bits before the division.
  monster.life[element] =
      saturate<int>(int64_t{map.need_lv} * (battle_life_bonus(count) + percent) * 2 / percent);
}

int draw_rank() {
  constexpr int rare = 9;
  // Draws of 10 to 99 are normal. The other tenth draws again, and a tenth of those become bosses.
  if (Random::range(0, percent) > rare) return normal;
  return Random::range(0, percent) <= rare ? boss : elite;
}

/// The kind of map decides the rewards; the result is the multiplier of the values.
int apply_map_kind(crtMaxHeroVO& monster, const crtMaxHeroVO& crt, const user_map_vo& map, bool isBoss,
                   int rank) {
  // The last monster of a wave. Exp is taken from the template again, which discards the factor
  // for rank, while unit multiplies the amount already drawn.
  const auto wave_boss = [&](int factor) {
    monster.Exp = saturating_mul<int64_t>(crt.Exp, factor);
    monster.unit = times(monster.unit, factor);
    monster.Monster_Lv = boss;
    monster.Point = saturating_add(times(crt.index, 2), 1);
  };
  // The rank's own rewards: with index 7 an elite gives 7 × 1 + 1 = 8 points and a boss 7 × 2 + 1
  // = 15. A normal monster's points are left as they were.
  const auto ranked = [&] {
    monster.Monster_Lv = rank;
    if (rank >= elite) monster.Point = saturating_add(times(crt.index, rank - 1), 1);
  };
  switch (map.map_type) {
    case MapKind::ordinary:
      if (!isBoss) {
        ranked();
        return rank;
      }
      // Ten times the rewards, and the returned 3 also makes the monster stronger: 9 times the
      // health and 3 times the scaled values.
      wave_boss(10);
      return boss;
    case MapKind::ten_monsters:
      if (!isBoss) {
        ranked();
        return rank;
      }
      // Thirty times the rewards, but the returned 1 leaves the combat values at the template's
      // level.
      wave_boss(30);
      return normal;
    case MapKind::boss: {
      constexpr int low = 51, high = 101;
      // Exp and unit draw separate factors, so one can be high while the other is low.
      monster.Exp = saturating_mul<int64_t>(crt.Exp, Random::range(low, high));
      monster.unit = times(monster.unit, Random::range(low, high));
      monster.Monster_Lv = boss;
      monster.Point = saturating_add(times(crt.index, 3), 1);
      return normal;
    }
    case MapKind::daily_dungeon: {
      constexpr int first_level = 30, raised_level = 40, levels_per_step = 10;
      const int hero_level = SumSave::crt_MaxHero.Lv;
      monster.Point = 0;
      monster.Monster_Lv = MapKind::daily_dungeon;
      // Adds to the strength that draw_element has set, so that call has to come first. At hero
      // level 45 the addition is 2 × 45 - 60 = 30.
      if (map.map_life >= 1 && map.map_life <= element_count) {
        int& strength = monster.life[map.map_life - 1];
        strength = saturating_add(strength, saturating_add(times(hero_level, 2), -2 * first_level));
      }
      // Level 75 gives (75 - 30) / 10 = 4. Level 40 gives 1, the same as below it, so the
      // multiplier first rises at level 50.
      return hero_level >= raised_level ? (hero_level - first_level) / levels_per_step : normal;
    }
    default:
      // Other kinds keep the Monster_Lv that crate_monster took from the map.
      return rank;
  }
}

void scale_values(crtMaxHeroVO& monster, const crtMaxHeroVO& crt, const user_map_vo& map, int a) {
  // Health grows by powers of three, the next group of fields linearly: with a = 3, 1000 health
  // becomes 9000 and a defence of 40 becomes 120.
  monster.MaxHP = scaled(crt.MaxHP, power(3, a - 1));
  for (auto field :
       {&crtMaxHeroVO::DefMin, &crtMaxHeroVO::DefMax, &crtMaxHeroVO::MagicDefMin, &crtMaxHeroVO::MagicDefMax,
        &crtMaxHeroVO::damageMin, &crtMaxHeroVO::damageMax, &crtMaxHeroVO::MagicdamageMin,
        &crtMaxHeroVO::MagicdamageMax, &crtMaxHeroVO::dodge, &crtMaxHeroVO::penetrate, &crtMaxHeroVO::block,
        &crtMaxHeroVO::crit_rate, &crtMaxHeroVO::Heal_Hp, &crtMaxHeroVO::Heal_Mp})
    monster.*field = times(crt.*field, a);
  // The map's level is added before multiplying, so it is scaled too: (20 + 50) × 3 = 210.
  monster.hit = times(saturating_add(crt.hit, map.need_lv), a);
  // These fields are copied without the multiplier, whatever the rank.
  for (auto field : {&crtMaxHeroVO::MaxMp, &crtMaxHeroVO::internalforceMP, &crtMaxHeroVO::EnergyMp,
                     &crtMaxHeroVO::crit_damage, &crtMaxHeroVO::double_damage, &crtMaxHeroVO::Lucky,
                     &crtMaxHeroVO::Real_harm, &crtMaxHeroVO::Damage_Reduction,
                     &crtMaxHeroVO::Damage_absorption, &crtMaxHeroVO::resistance, &crtMaxHeroVO::move_speed,
                     &crtMaxHeroVO::attack_speed, &crtMaxHeroVO::attack_distance, &crtMaxHeroVO::bonus_Hp,
                     &crtMaxHeroVO::bonus_Mp, &crtMaxHeroVO::bonus_Damage, &crtMaxHeroVO::bonus_MagicDamage,
                     &crtMaxHeroVO::bonus_Def, &crtMaxHeroVO::bonus_MagicDef})
    monster.*field = crt.*field;
}

/// A tower floor's values, which the template does not touch.
void tower_values(crtMaxHeroVO& monster, int s) {
  constexpr int floors_per_power = 20;
  // Counts floors from 1, so that floor 0 still has health and damage.
  const int c = saturating_add(s, 1);
  monster.life[(s + s / 5) % element_count] = times(s, 3);
  // Ten times more health every 20 floors on top of the linear growth: floor 45 gives 100 × 46 ×
  // 10² = 460,000.
  monster.MaxHP = truncate<int64_t>(static_cast<float>(100 * int64_t{c}) * power(10, s / floors_per_power));
  monster.MaxMp = monster.internalforceMP = times(c, 100);
  for (auto field :
       {&crtMaxHeroVO::EnergyMp, &crtMaxHeroVO::DefMin, &crtMaxHeroVO::MagicDefMin, &crtMaxHeroVO::damageMin,
        &crtMaxHeroVO::MagicdamageMin, &crtMaxHeroVO::hit, &crtMaxHeroVO::Real_harm, &crtMaxHeroVO::Heal_Hp})
    monster.*field = times(c, 10);
  for (auto field : {&crtMaxHeroVO::DefMax, &crtMaxHeroVO::MagicDefMax, &crtMaxHeroVO::damageMax,
                     &crtMaxHeroVO::MagicdamageMax})
    monster.*field = times(c, 20);
  for (auto field : {&crtMaxHeroVO::dodge, &crtMaxHeroVO::penetrate, &crtMaxHeroVO::block,
                     &crtMaxHeroVO::crit_rate, &crtMaxHeroVO::double_damage})
    monster.*field = times(c, 5);
  monster.crit_damage = saturating_add(times(c, 5), 150);
  monster.Lucky = c / 10;
  monster.Damage_Reduction = c / 2;
  monster.move_speed = 100;
  monster.attack_speed = 298 - times(s, 2);
  monster.attack_distance = saturating_add(times(c, 10), 100);
}

/// One of the ten states; it replaces a value by the template's, changed.
void draw_state(crtMaxHeroVO& monster, const crtMaxHeroVO& crt) {
  using enum enum_monster_state;
  constexpr float stronger = 1.5f;
  // The draw covers the declared states by position, which relies on their values running from 0
  // without gaps.
  const auto state =
      static_cast<enum_monster_state>(Random::range(0, count_of(enum_values<enum_monster_state>())));
  switch (state) {
    case 强壮的:
      monster.MaxHP = scaled(crt.MaxHP, stronger);
      break;
    case 恐惧的:
      monster.attack_speed = crt.attack_speed / 2;
      break;
    case 沉睡的:
      monster.Heal_Hp = scaled(crt.Heal_Hp, stronger);
      break;
    case 沉默的:
      monster.DefMax = scaled(crt.DefMax, stronger);
      monster.MagicDefMax = scaled(crt.MagicDefMax, stronger);
      break;
    case 神秘的:
      monster.attack_distance = scaled(crt.attack_distance, stronger);
      break;
    case 恐怖的:
      monster.damageMax = scaled(crt.damageMax, stronger);
      monster.MagicdamageMax = scaled(crt.MagicdamageMax, stronger);
      break;
    case 激怒的:
      monster.crit_rate = scaled(crt.crit_rate, stronger);
      break;
    // A state without a case changes no value, but is still recorded below.
    default:
      break;
  }
  monster.monster_attrList.push_back(to_int(state));
}

}  // namespace

int battle_life_bonus(int life_type) {
  return life_type >= 0 && life_type < count_of(life_bonus) ? life_bonus[life_type] : 0;
}

// draw_state must come last, since the value steps would overwrite what it sets.
crtMaxHeroVO crate_monster(const crtMaxHeroVO& crt, const user_map_vo& map, bool isBoss, int trial_storey) {
  crtMaxHeroVO monster;
  monster.map_index = map.map_index;
  draw_element(monster, map);
  monster.Monster_Lv = map.map_type;
  // Equal maxima count as magic.
  monster.Type = crt.damageMax > crt.MagicdamageMax ? to_int(enum_hero_type_list::物理攻击)
                                                    : to_int(enum_hero_type_list::魔法攻击);
  monster.show_name = crt.show_name;
  monster.index = crt.index;
  monster.Lv = crt.Lv;
  monster.icon = crt.icon;
  // Has to be set before apply_map_kind, which multiplies it. At level 10 the result lies between
  // 51 and 100.
  monster.unit = saturating_add(Random::range(times(crt.Lv, 5), times(crt.Lv, 10)), 1);
  const int rank = draw_rank();
  // An Exp of 100 becomes 100, 500 or 2500 by rank; some map kinds replace it in the next step.
  monster.Exp = scaled(crt.Exp, power(5, rank - 1));
  const int a = apply_map_kind(monster, crt, map, isBoss, rank);
  // A negative storey means an ordinary map. Tower monsters still keep the rewards set above.
  if (trial_storey < 0) {
    scale_values(monster, crt, map, a);
  } else {
    tower_values(monster, trial_storey);
  }
  draw_state(monster, crt);
  return monster;
}

}  // namespace yunxu::Battle_Tool
