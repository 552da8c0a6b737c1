#pragma once

#include "frame/widgets/bag_item.h"
#include "frame/widgets/reused_cells.h"

namespace yunxu {

/// The tiles of a list of items, each tile showing its item.
class TileList : public ReusedCells<bag_item> {
 public:
  TileList() : ReusedCells("bag_item") {}

  /// One tile per item, in order, below `content`.
  void show(const Node& content, const Items& items, Base_Mono& owner, Tap on_tap) {
    ReusedCells::show(
        content, count_of(items), owner, [&](bag_item& tile, int i) { tile.Data(items[i]); },
        std::move(on_tap));
  }
};

}  // namespace yunxu
