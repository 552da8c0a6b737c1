/*
 * Prices the next place on a rising line with a cap, and gives none at the ceiling.
 */
#include "growth/bag/capacity.h"

#include <algorithm>

namespace yunxu {
namespace {

struct PriceLine {
  int64_t per_place;
  int64_t offset;
  int64_t highest;
};

std::optional<int64_t> price(int capacity, int ceiling, PriceLine line) {
  if (capacity >= ceiling) return std::nullopt;
  const int64_t cost = capacity * line.per_place - line.offset;
  if (cost < 1) return std::nullopt;
  return std::min(cost, line.highest);
}

}  // namespace

std::optional<int64_t> bag_expansion_cost(int capacity, int ceiling) {
  // Capacity 119 gives 0 and so no price, 120 gives 10, and from 139 the cap of 200 holds.
  return price(capacity, ceiling, {10, 1190, 200});
}

std::optional<int64_t> warehouse_expansion_cost(int capacity, int ceiling) {
  return price(capacity, ceiling, {500, 29500, 20000});
}

}  // namespace yunxu
