#pragma once

#include "frame/ui/btn_item.h"
#include "frame/ui/material_item.h"

namespace yunxu {

/// The furnace: four tabs of fixed recipes, made 1 to 99 times at once, and a tab that breaks divine items
/// down into shards. The recipes of "灵宝" make equipment of the highest quality.
class Chemical_furnace : public Base_Mono {
 public:
  /// The tabs, in button order; a tab's `select_type` is its position + 1.
  static constexpr std::array<std::string_view, 5> synthesis_item_list{"资源", "材料", "分解", "灵宝",
                                                                       "灵宠"};
  static constexpr int break_tab = 3;
  static constexpr int equipment_tab = 4;
  /// The quality of the furnace's equipment: 绝世.
  static constexpr int equipment_quality = 7;

  /// Shows the furnace and refreshes it.
  void Show() override;

  void Show_Material_Type(const btn_item& tab);
  /// Empties the choice and lists the shown tab again.
  void Init();
  void ShowMaterial(const db_formula_vo& recipe);
  void Show_Material(const NamedCount& divine);
  void OnInputChanged(const std::string& typed);
  void Synthesis();

  int select_type = -1;
  int buy_num = 1;
  /// The chosen recipe; none while nothing is chosen.
  const db_formula_vo* synthesis_item = nullptr;
  /// The chosen divine item and its count in the bag when it was chosen; count 0 while none is.
  NamedCount crt_break{"", 0};

 protected:
  void on_attach() override;
  void on_create() override;

 private:
  void break_down();
  void make();
  void show_choice(const NamedCount& cell);

  Node show_pos_synthesis;
  Text synthesisinfo;
  Node pos_btn;
  InputField inputField;
  Node synthesis_Items;
  Button synthesisButtom;
  Text btn_info;
  std::vector<Ref<btn_item>> tabs;
};

}  // namespace yunxu
