// The hero's bonuses, as grants and chances apply them.
#pragma once

#include "data/records/attributes.h"

namespace yunxu {

/// The hero's summed bonus of a code; 0 for a code that the totals do not hold.
int hero_bonus(enum_skill_attribute_list code);
/// An amount raised by a percentage bonus: value × (100 + bonus) / 100, truncated and never overflowing.
int64_t with_bonus(int64_t value, int bonus);

}  // namespace yunxu
