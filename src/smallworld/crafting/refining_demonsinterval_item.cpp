/*
 * Stores a cell's position and passes its grade to the node; the position is kept for other grades
 * too.
 */
#include "smallworld/crafting/refining_demonsinterval_item.h"

namespace yunxu {

YUNXU_COMPONENT(RefiningDemonsinterval_item);

void RefiningDemonsinterval_item::show_color(int position, int grade) {
  index = position;
  if (grade < 0 || grade > 3) return;
  node().set("grade", static_cast<double>(grade));
}

}  // namespace yunxu
