#pragma once

#include "data/records/fighter.h"

namespace yunxu::Battle_Tool {

/// The highest bonus code that a record takes; a higher one is bad data.
inline constexpr int highest_code = 999;

/// Adds a value to a code of a fighter: to its `bufflist` entry (grown with zeros) and, for codes 0 to 34,
/// to the attribute's field. Code 22, 攻击速度, counts down, so its field takes the value times `sign`;
/// codes 4 to 7 raise only the upper end of their range. A code out of range is logged and skipped.
void Enum_Value(crtMaxHeroVO& crt, int index, int value, int sign = 1);

}  // namespace yunxu::Battle_Tool
