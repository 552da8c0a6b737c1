/*
 * Reads the slot's number from the template on attach, and hands the slot itself to `Init_Pos` on
 * creation.
 */
#include "smallworld/crafting/alchemy_button_pos_item.h"

namespace yunxu {

YUNXU_COMPONENT(Alchemy_button_pos_item);

void Alchemy_button_pos_item::on_attach() { index = truncate<int>(node().number("index")); }

void Alchemy_button_pos_item::on_create() {
  node().call_ancestor(levels_to_panel, "Init_Pos", Ref<Alchemy_button_pos_item>(this));
}

}  // namespace yunxu
