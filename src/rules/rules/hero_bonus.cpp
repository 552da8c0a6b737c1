/*
 * Reads the hero's bonuses and applies them as percentages: 250 with a bonus of 30 becomes 325.
 */
#include "rules/rules/hero_bonus.h"

#include "data/records/sum_save.h"

namespace yunxu {

int hero_bonus(enum_skill_attribute_list code) { return SumSave::crt_MaxHero.bonus(code); }

int64_t with_bonus(int64_t value, int bonus) {
  constexpr int whole = 100;
  return scale(value, int64_t{whole} + bonus, whole);
}

}  // namespace yunxu
