#pragma once

#include "frame/widgets/halo_ring.h"

#include "data/records/hero.h"
#include "frame/ui/btn_item.h"
#include "frame/ui/material_item.h"
#include "frame/ui/panel_base.h"
#include "frame/widgets/cell_list.h"
#include "frame/widgets/show_equip_item.h"
#include "frame/widgets/tile_list.h"

namespace yunxu {

class panel_equip;

YUNXU_ENUM(bag_btn_list, 装备, 材料, 丹囊, 消耗品)

/// The bag: the equipment, materials, formulas and pills under four tabs, what the hero wears, the halo
/// ring of the destiny platform, and the one-key decomposition and sale. A tap on an entry opens the item
/// window.
class panel_bag : public Panel_Base {
 public:
  void Initialize() override;
  void Show() override;

  /// Redraws the list of the current tab and its counter.
  void Show_Bag();
  void base_Equip();
  /// Counts the novice guide's collection tasks for what the material bag holds.
  static void ObtainEquipmentTasks();
  void Show_Info_life();

  void Select_Btn(int index);
  void Select_Equip(const Ref<bag_item>& tile);

  bag_btn_list crt_select_btn = bag_btn_list::装备;

 protected:
  void on_attach() override;

 private:
  void Select_functionBtn(const std::string& label);
  void break_down();
  void sell_all();
  void Select_Bag(const Ref<bag_item>& tile);
  Ref<panel_equip> item_window();

  static constexpr std::array<std::string_view, 2> function_list{"一键分解", "一键出售"};

  WornSlots dic_equips;
  Node crt_btn;
  Node crt_bag;
  Node pos_function;
  Node panel_role_health;
  HaloRing show_tianming_Platform;
  Text page_info;
  std::vector<Ref<btn_item>> tabs_;
  TileList tiles_;
  CellList cells_;
};

}  // namespace yunxu
