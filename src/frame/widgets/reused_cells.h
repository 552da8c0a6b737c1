#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/ui/base_mono.h"
#include "rules/rules/prefabs.h"

namespace yunxu {

/// The cells of one prefab in a container, for lists that a player reopens often with hundreds of entries
/// (the bag, the warehouse, the material bag): a redraw keeps the cells it made and only fills them afresh.
template <class Cell>
class ReusedCells {
 public:
  using Tap = std::function<void(const Ref<Cell>&)>;
  using Fill = std::function<void(Cell&, int index)>;

  explicit ReusedCells(std::string prefab) : prefab_(std::move(prefab)) {}

  /// `count` cells below `content`, in order, the cell at `index` filled by `fill`; a tap on a cell calls the
  /// latest `on_tap` with it, for as long as `owner` lives.
  void show(const Node& content, int count, Base_Mono& owner, const Fill& fill, Tap on_tap) {
    *on_tap_ = std::move(on_tap);
    std::erase_if(cells_, [&](const Ref<Cell>& cell) { return !cell || cell->node().parent() != content; });
    while (count_of(cells_) > count) {
      cells_.back()->node().destroy();
      cells_.pop_back();
    }
    while (count_of(cells_) < count) {
      const auto cell = Battle_Tool::Find_Prefabs(prefab_).template instantiate<Cell>(content);
      if (!cell) break;
      owner.on_click(cell->node(), [cell, tap = on_tap_] {
        if (*tap) (*tap)(cell);
      });
      cells_.push_back(cell);
    }
    for (int i = 0; i < count_of(cells_); ++i) fill(*cells_[i], i);
  }

  /// Destroys the cells.
  void clear() {
    for (const auto& cell : cells_) {
      if (cell) cell->node().destroy();
    }
    cells_.clear();
  }

 private:
  std::string prefab_;
  std::vector<Ref<Cell>> cells_;
  std::shared_ptr<Tap> on_tap_ = std::make_shared<Tap>();
};

}  // namespace yunxu
