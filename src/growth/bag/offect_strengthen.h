#pragma once

#include "frame/ui/btn_item.h"
#include "frame/widgets/bag_item.h"

namespace yunxu {

/// The strengthening window: strengthen a worn item or one in the bag for 灵珠, or make one 绝世 item of
/// three 神话 items of one name for 灵气.
class offect_strengthen : public Base_Mono {
 public:
  enum Tab { worn_tab, bag_tab, synthesis_tab };

  void Show() override;
  void Select_Btn(int tab);
  void Base_Show();

 protected:
  void on_create() override;

 private:
  bool Show_Bag(const Items& items);
  void Select_Strengthen(const Ref<bag_item>& tile);
  void Strengthen();
  void strengthen_selected();
  static void EquipmentEnhancementTask();
  bool Show_synthesis();
  void Select_synthesis(const Ref<bag_item>& tile);
  void Show_synthesis_list();
  void Strengthen_synthesis();
  Ref<bag_item> add_tile(const Node& parent, const ItemPtr& item);
  const Items& tab_list() const;

  static constexpr std::array<std::string_view, 3> btn_list{"穿戴", "背包", "合成"};

  int index = worn_tab;
  /// The item to strengthen; none until one is chosen.
  ItemPtr crt_bag;
  Items synthesis_list;
  std::vector<Ref<btn_item>> tabs_;
  Node pos_btn;
  Node pos_bag;
  Node pos_icon;
  Text info;
};

}  // namespace yunxu
