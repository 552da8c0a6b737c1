// The rules of owned skills: what an upgrade costs, how a skill is described, and where it may stand.
#pragma once

#include "data/records/skill.h"

namespace yunxu {

/// The 历练 that raises a skill by one level. It grows with the skill's level and with the levels of every
/// owned skill of its kind, the skill included.
int upgrade_cost(const base_skill_vo& skill, const Skills& owned);

/// The skill's description on the skill screen. `need_exp` is the cost of the next level, shown when there
/// is one.
std::string skill_description(const base_skill_vo& skill, int need_exp);

/// The skills that a secret manual grants on reaching a level and that the player does not own yet.
Texts skills_granted_at(const base_skill_vo& manual, int level, const Skills& owned);

/// The bonus of a skill's bonus value at a level: value × level / highest level, 0 without a highest level.
int skill_bonus_at(int value, int level, int max_level);

/// Writes the skill list back and has the hero's totals recomputed.
void save_skills();

/// The owned skills of a kind, in the order owned.
Skills owned_of_kind(skill_btn_list kind);

}  // namespace yunxu
