// What one more place in the bag or the warehouse costs.
#pragma once

#include <cstdint>
#include <optional>

namespace yunxu {

/// 魔丸 for the bag's next place at this capacity; none when the capacity has reached `ceiling` or the price
/// would be nothing.
std::optional<int64_t> bag_expansion_cost(int capacity, int ceiling);
/// 灵气 for the warehouse's next place.
std::optional<int64_t> warehouse_expansion_cost(int capacity, int ceiling);

}  // namespace yunxu
