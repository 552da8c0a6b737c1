// The rules of the furnace: the number typed, the recipe of a result, and what breaking down costs.
#pragma once

#include <string>

#include "data/records/alchemy.h"

namespace yunxu::furnace_rules {

/// The most digits that the number keeps: 1 to 99 times.
inline constexpr int max_length = 2;
/// Breaking one divine item down takes one of these, and gives one shard.
inline constexpr std::string_view break_need = "下品噬心魔种";
inline constexpr std::string_view break_gain = "灵物碎片";

/// The digits of a typed text, in order, and no more than two of them.
std::string digits_kept(std::string_view typed);
/// How many times the kept digits ask for: 1 unless they read above 1.
int times_of(const std::string& digits);

}  // namespace yunxu::furnace_rules
