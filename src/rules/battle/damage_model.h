// How one blow is computed: hit or miss, critical hit, the base damage, the five elements and the timed
// defences of skills. Each rule is a function of the two fighters' attributes and the draws.
#pragma once

#include "data/records/fighter.h"
#include "data/records/skill.h"

namespace yunxu {

/// The kind of a blow, as the floating number and the battle log show it.
YUNXU_ENUM(DamageEnum, 普通伤害 = 1, 治疗伤害, 真实伤害, 暴击伤害, 命运一击, 未命中, 技能伤害, 暴击技能伤害,
           技能未命中, 回血, 回蓝)

/// The effects of `skill_damage_type`.
namespace SkillKind {
enum : int {
  physical = 1,
  magic = 2,
  physical_guard = 4,
  magic_guard = 5,
  heal = 6,
  mana = 7,
  third_guard = 8
};
}

/// The highest blow: larger damage is cut to it.
inline constexpr int64_t max_blow = 2'147'483'647;

namespace Damage {

/// Whether a blow misses: only when the attacker's 命中 is below the defender's 躲避, and then 89 times in
/// 100.
bool iSnHit(const crtMaxHeroVO& attacker, const crtMaxHeroVO& defender);
/// Whether a blow is critical. The defender's 暴击 acts as resistance.
bool isCrate(const crtMaxHeroVO& attacker, const crtMaxHeroVO& defender);
/// The timed defence of a kind that protects a fighter, or 0. A state that has run out is cleared.
int skillstate(crtMaxHeroVO& record, int kind);
/// The raise of a skill of element `T` (0 to 4, or −1 for none) against the defender's element: positive when
/// it restrains it, negative when it is restrained by it, else 0.
int restrain_value(int T, const crtMaxHeroVO& attacker, const crtMaxHeroVO& defender);
/// The damage of a blow before misses and critical hits, at least 1: a basic attack without a skill.
int64_t Base_Damage(const crtMaxHeroVO& attacker, crtMaxHeroVO& defender, const base_skill_vo* skill);

/// One blow as the defender takes it.
struct Blow {
  int64_t damage = 0;
  DamageEnum kind = DamageEnum::普通伤害;
};

/// A basic attack: the blow, and the true damage that follows a hit (none after a miss or when 0).
struct BasicAttack {
  Blow blow;
  int64_t true_damage = 0;
};
BasicAttack basic_attack(const crtMaxHeroVO& attacker, crtMaxHeroVO& defender);

/// What a damaging skill costs its caster beyond its mana: inner force and the full energy.
struct CasterPools {
  int internalforceMP = 0;
  int EnergyMp = 0;
  int EnergymaxMp = 0;
  int64_t maxMP = 0;
};
/// The blow of a damaging skill of level `L`. Spends the inner force allotted to it when enough is left, and
/// a full energy; `energy_spent` tells whether it did.
Blow skill_blow(const base_skill_vo& skill, const crtMaxHeroVO& caster, CasterPools& pools,
                crtMaxHeroVO& defender, bool* energy_spent = nullptr);

/// The value that a timed-defence skill gives its caster for `skill_cd` seconds.
int guard_value(const base_skill_vo& skill, const crtMaxHeroVO& caster);
/// The skill's strength in percent: its damage plus its level times its power.
int skill_strength(const base_skill_vo& skill);
/// Writes a timed state into entry `k` of the record's skill states.
void set_state(crtMaxHeroVO& record, int k, int value, float seconds);

/// The mana that a skill costs a fighter of that maximum.
int mana_cost(const base_skill_vo& skill, int64_t maxMP);
/// A daily-dungeon boss grows with each attack: damage and hit by a fifth.
void grow_dungeon_boss(crtMaxHeroVO& boss);

}  // namespace Damage
}  // namespace yunxu
