// Strengthening an item for 灵珠, and making one 绝世 item of three 神话 ones for 灵气.
#pragma once

#include "data/records/item.h"

namespace yunxu {

/// The 灵珠 that raising an item from each level costs; there is no level beyond the table.
inline constexpr std::array<int64_t, 14> strengthen_costs{
    100,      1000,      10000,      100000,     100000,     1000000,    1000000,
    10000000, 100000000, 1000000000, 2000000000, 3000000000, 3000000000, 3000000000};

/// Whether items of this kind can be strengthened: the ten main slots, 勋章 and 披风.
bool strengthenable(const Bag_Base_VO& item);
/// The highest level that the item can reach: a tenth of its `need_lv` and three more, up to the table's end.
int strengthen_limit(const Bag_Base_VO& item);
/// The cost of raising an item from `level`, cut by each of the percentages in turn; none past the table.
std::optional<int64_t> strengthen_cost(int level, const std::vector<int>& cuts);
/// The cuts in percent that the player's glory level gives: one for each of its rows.
std::vector<int> strengthen_cuts();

/// Whether the item can go into a synthesis: a 神话 item of the ten main slots or 披风.
bool synthesisable(const Bag_Base_VO& item);
/// The 灵气 that a synthesis of items of this `equip_lv` costs.
int64_t synthesis_cost(int equip_lv);
/// How many items a synthesis takes.
inline constexpr int synthesis_count = 3;

}  // namespace yunxu
