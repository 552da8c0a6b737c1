// Which bag items the one-key actions take, and what they bring.
#pragma once

#include "data/records/item.h"

namespace yunxu {

/// Unlocked items of the top quality, in bag order; an item without a lock flag is never one.
Items decomposable(const Items& bag);
/// Items with an owned-item text that are unlocked or have no lock, in bag order.
Items sellable(const Items& bag);
/// The sum of the items' prices.
int64_t sale_proceeds(const Items& items);
/// Removes every one of `items` from `list`.
void remove_items(Items& list, const Items& items);
/// Whether the very item is still in the list.
bool holds(const Items& list, const ItemPtr& item);

/// 绝世碎片 for each item decomposed.
inline constexpr int shards_per_item = 2;
inline constexpr std::string_view shard_name = "绝世碎片";

}  // namespace yunxu
