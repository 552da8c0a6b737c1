#pragma once

#include "frame/ui/panel_base.h"
#include "frame/widgets/attribute_rows.h"
#include "frame/widgets/halo_ring.h"
#include "frame/widgets/hero_figure.h"
#include "frame/widgets/show_equip_item.h"
#include "growth/hero/hero_item.h"

namespace yunxu {

/// The hero: its attributes, what it wears, its figure and halo ring, and the picker that switches its class.
class panel_hero : public Panel_Base {
 public:
  void Initialize() override;
  void Show() override;

  void base_show();
  void Base_Show() { dic_equips.redraw(); }
  void Show_Info_life();
  void CharacterRefresh();
  void Select_Hero(const Ref<hero_item>& cell);
  void SwitchRoles();
  void switch_Hero(const std::string& class_name);

 protected:
  void on_attach() override;

 private:
  AttributeRows info_item_dic;
  OrderedMap<std::string, Ref<hero_item>> hero_item_dic;
  WornSlots dic_equips;
  Ref<hero_item> crt_hero;
  HaloRing tianming_Platform;
  HeroFigure figure;

  Node select_hero, show_hero_info;
};

}  // namespace yunxu
