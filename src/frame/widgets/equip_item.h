#pragma once

#include "frame/ui/btn_item.h"
#include "frame/widgets/bag_item.h"
#include "frame/widgets/equip_card_text.h"

namespace yunxu {

/// The equipment card: one owned item in full, with a row of buttons that depends on where it is. It does
/// nothing itself: a bag item's buttons call "OnClick_Btn" and a worn item's "OnTake_Btn" with the button's
/// index on the card's ancestor two levels up; the warehouse's button calls "OnHousedeposit_Btn" or
/// "OnTakeOut_Btn" with the item on its parent. Set the buttons before the item.
class equip_item : public Base_Mono {
 public:
  /// Draws the card. Null is only stored.
  void Data(ItemPtr item);
  const ItemPtr& Data() const { return data; }

  /// 穿戴, 锁定 and 出售, for a bag item.
  void Show_Info_Btn();
  /// 卸下, for a worn item.
  void Show_take_Btn();
  /// One button: 存入 for a bag item, 取出 for a warehouse item.
  void Show_House_Btn(bool deposit);

  CardPlace state_pos = CardPlace::bag;

 protected:
  void on_attach() override;

 private:
  void base_init();
  Ref<btn_item> add_button(int index, const std::string& label);

  static constexpr std::array<std::string_view, 3> btn_list{"穿戴", "锁定", "出售"};
  static constexpr std::array<std::string_view, 1> take_btn_list{"卸下"};

  Node show_suit;
  Node crt_bag;
  Node crt_btn;
  Text show_name;
  Text show_base_need;
  Text show_info;
  Text info_suit;
  ItemPtr data;
};

}  // namespace yunxu
