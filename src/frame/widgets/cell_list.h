#pragma once

#include "frame/ui/material_item.h"
#include "frame/widgets/reused_cells.h"

namespace yunxu {

/// The cells of a list of materials, pills or formulas.
class CellList : public ReusedCells<material_item> {
 public:
  CellList() : ReusedCells("material_item") {}
};

}  // namespace yunxu
