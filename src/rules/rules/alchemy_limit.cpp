/*
 * Works out the pill limit from the hero's current level, in 64 bits so that a large base cannot
 * overflow before the result is capped.
 */
#include "rules/rules/alchemy_limit.h"

#include "data/records/sum_save.h"

namespace yunxu::Battle_Tool {

int Alchemy_limit(int base_value) {
  constexpr int first_raise_level = 30;
  constexpr int level_offset = 20;
  constexpr int levels_per_step = 10;
  const int level = SumSave::crt_MaxHero.Lv;
  int64_t limit = base_value / 10;
  if (level >= first_raise_level)
    limit += int64_t{base_value} * ((level - level_offset) / levels_per_step) / 100;
  return static_cast<int>(std::min<int64_t>(limit, base_value));
}

}  // namespace yunxu::Battle_Tool
