/*
 * Matches the number of tiles to the number of items, reusing those already below the container,
 * then gives each tile the item at its own index.
 */
#include "frame/widgets/tile_list.h"

#include "rules/rules/prefabs.h"

namespace yunxu {

void TileList::show(const Node& content, const Items& items, Base_Mono& owner, const Tap& on_tap) {
  std::erase_if(tiles_, [&](const Ref<bag_item>& tile) { return !tile || tile->node().parent() != content; });
  while (count_of(tiles_) > count_of(items)) {
    tiles_.back()->node().destroy();
    tiles_.pop_back();
  }
  while (count_of(tiles_) < count_of(items)) {
    const auto tile = Battle_Tool::Find_Prefabs("bag_item").instantiate<bag_item>(content);
    // Leaves before the fill loop, which runs over the items and would index past the end of
    // tiles_ if a tile were missing.
    if (!tile) return;
    owner.on_click(tile->node(), [tile, on_tap] { on_tap(tile); });
    tiles_.push_back(tile);
  }
  for (int i = 0; i < count_of(items); ++i) tiles_[i]->Data(items[i]);
}

void TileList::clear() {
  for (const auto& tile : tiles_) {
    if (tile) tile->node().destroy();
  }
  tiles_.clear();
}

}  // namespace yunxu
