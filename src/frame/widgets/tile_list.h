#pragma once

#include "frame/widgets/bag_item.h"

namespace yunxu {

/// The tiles of a list of items in a container. A bag holds hundreds, so a redraw keeps the tiles it made and
/// only gives them their new items.
class TileList {
 public:
  using Tap = std::function<void(const Ref<bag_item>&)>;

  /// One tile per item, in order, below `content`; a tap on a tile calls `on_tap` with it, for as long as
  /// `owner` lives.
  void show(const Node& content, const Items& items, Base_Mono& owner, const Tap& on_tap);
  /// Destroys the tiles.
  void clear();

 private:
  std::vector<Ref<bag_item>> tiles_;
};

}  // namespace yunxu
