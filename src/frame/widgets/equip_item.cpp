/*
 * Fills the equipment card and builds its buttons, whose taps are passed up to ancestors by method
 * name. The button methods also set state_pos, which base_init hands to full_set_lines. That is
 * why they come before Data: setting the place later does not redraw the text.
 */
#include "frame/widgets/equip_item.h"

#include "data/records/sum_save.h"
#include "rules/rules/prefabs.h"

namespace yunxu {
namespace {

// Counted from the card's own node. The warehouse button uses 1 instead, because its handler sits
// on the direct parent.
constexpr int levels_to_window = 2;

}  // namespace

YUNXU_COMPONENT(equip_item);

void equip_item::on_attach() {
  show_suit = Find("show_suit");
  crt_bag = Find("show_icon");
  crt_btn = Find("btn_list");
  show_name = Find<Text>("show_name/info");
  show_base_need = Find<Text>("show_base_need");
  show_info = Find<Text>("show_bg/show_info");
  info_suit = Find<Text>("show_suit/show_info");
}

void equip_item::Data(ItemPtr item) {
  data = std::move(item);
  if (data) base_init();
}

void equip_item::base_init() {
  show_suit.set_active(false);
  // Removes the tile of the item shown before; otherwise each redraw would add another one.
  ClearObject(crt_bag);
  if (const auto tile = Battle_Tool::Find_Prefabs("bag_item").instantiate<bag_item>(crt_bag)) {
    tile->node().set_size(crt_bag.size());
    tile->Data(data);
  }
  show_name.set_text(data->Name);
  node().set("quality", static_cast<double>(data->quality()));
  show_base_need.set_text(card_requirements(*data));
  show_info.set_text(card_attributes(*data) + full_set_lines(*data, state_pos, SumSave::crt_euqip));
  if (data->suit != 0) {
    show_suit.set_active(true);
    info_suit.set_text(set_text(*data, SumSave::crt_euqip, SumSave::db_suits));
  }
}

Ref<btn_item> equip_item::add_button(int index, const std::string& label) {
  const auto button = Battle_Tool::Find_Prefabs("btn_item").instantiate<btn_item>(crt_btn);
  if (button) button->Show(index, label);
  return button;
}

void equip_item::Show_Info_Btn() {
  state_pos = CardPlace::bag;
  // The index passed on is the position in btn_list, so reordering the labels changes what each
  // tap means to the ancestor: 0 is 穿戴, 1 is 锁定, 2 is 出售.
  for (int i = 0; i < count_of(btn_list); ++i) {
    const auto button = add_button(i, std::string(btn_list[i]));
    if (button)
      on_click(button->node(), [this, i] { node().call_ancestor(levels_to_window, "OnClick_Btn", i); });
  }
}

void equip_item::Show_take_Btn() {
  state_pos = CardPlace::worn;
  for (int i = 0; i < count_of(take_btn_list); ++i) {
    const auto button = add_button(i, std::string(take_btn_list[i]));
    if (button)
      on_click(button->node(), [this, i] { node().call_ancestor(levels_to_window, "OnTake_Btn", i); });
  }
}

void equip_item::Show_House_Btn(bool deposit) {
  state_pos = CardPlace::warehouse;
  ClearObject(crt_btn);
  const auto button = add_button(0, deposit ? "存入" : "取出");
  if (!button) return;
  // Reads data when tapped, not when the button is made, so the button can exist before the card
  // has its item.
  on_click(button->node(), [this, deposit] {
    node().call_ancestor(1, deposit ? "OnHousedeposit_Btn" : "OnTakeOut_Btn", data);
  });
}

}  // namespace yunxu
