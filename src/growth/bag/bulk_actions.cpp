/*
 * Picks, prices and removes items by pointer, so callers can take a list first and then remove
 * just those items from the bag.
 */
#include "growth/bag/bulk_actions.h"

#include <algorithm>

#include "frame/common/array_helper.h"

namespace yunxu {
namespace {

constexpr int top_quality = to_int(enum_equip_quality_list::绝世);

}  // namespace

Items decomposable(const Items& bag) {
  return ArrayHelper::FindAll(bag, [](const ItemPtr& item) {
    return item->lockable() && item->quality() >= top_quality && !item->locked();
  });
}

Items sellable(const Items& bag) {
  return ArrayHelper::FindAll(
      bag, [](const ItemPtr& item) { return !item->User_value.empty() && !item->locked(); });
}

int64_t sale_proceeds(const Items& items) {
  int64_t sum = 0;
  // The sum stops at the int64_t limit instead of wrapping round.
  for (const ItemPtr& item : items) sum = saturating_add<int64_t>(sum, item->price);
  return sum;
}

void remove_items(Items& list, const Items& items) {
  // Pointers are compared, so another item with the same name and price stays.
  std::erase_if(list, [&](const ItemPtr& item) { return std::ranges::find(items, item) != items.end(); });
}

bool holds(const Items& list, const ItemPtr& item) {
  return item && std::ranges::find(list, item) != list.end();
}

}  // namespace yunxu
