/*
 * Fits a list of cells to the wanted count, destroying or creating cells at its end, then fills
 * each one again by its index.
 */
#include "frame/widgets/cell_list.h"

#include "rules/rules/prefabs.h"

namespace yunxu {

void CellList::show(const Node& content, int count, Base_Mono& owner, const Fill& fill, Tap on_tap) {
  *on_tap_ = std::move(on_tap);
  // Cells that are gone or sit below another container are only forgotten here, not destroyed.
  std::erase_if(cells_,
                [&](const Ref<material_item>& cell) { return !cell || cell->node().parent() != content; });
  while (count_of(cells_) > count) {
    cells_.back()->node().destroy();
    cells_.pop_back();
  }
  while (count_of(cells_) < count) {
    const auto cell = Battle_Tool::Find_Prefabs("material_item").instantiate<material_item>(content);
    if (!cell) break;
    // The handler shares on_tap_ instead of copying the function, so cells kept from earlier calls
    // also run the newest tap.
    owner.on_click(cell->node(), [cell, tap = on_tap_] {
      if (*tap) (*tap)(cell);
    });
    cells_.push_back(cell);
  }
  for (int i = 0; i < count_of(cells_); ++i) fill(*cells_[i], i);
}

void CellList::clear() {
  for (const auto& cell : cells_) {
    if (cell) cell->node().destroy();
  }
  cells_.clear();
}

}  // namespace yunxu
