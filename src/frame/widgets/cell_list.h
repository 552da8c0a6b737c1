#pragma once

#include "frame/ui/material_item.h"

namespace yunxu {

/// The cells of a list of materials, pills or formulas in a container. The material bag holds a hundred kinds
/// and more, so a redraw keeps the cells it made and only fills them afresh.
class CellList {
 public:
  using Tap = std::function<void(const Ref<material_item>&)>;
  using Fill = std::function<void(material_item&, int index)>;

  /// `count` cells below `content`, in order, the cell at `index` filled by `fill`; a tap on a cell calls the
  /// latest `on_tap` with it, for as long as `owner` lives.
  void show(const Node& content, int count, Base_Mono& owner, const Fill& fill, Tap on_tap);
  /// Destroys the cells.
  void clear();

 private:
  std::vector<Ref<material_item>> cells_;
  std::shared_ptr<Tap> on_tap_ = std::make_shared<Tap>();
};

}  // namespace yunxu
