#pragma once

#include "frame/ui/material_item.h"
#include "frame/ui/panel_base.h"
#include "frame/widgets/bag_item.h"

namespace yunxu {

class equip_item;
class Show_Material;

/// The item window, where every action on a single item is done. Its opener shows it, and then calls one of
/// the five entry points. Each action first makes sure that the item is still where the window showed it.
class panel_equip : public Panel_Base {
 public:
  void Initialize() override;

  /// A bag item, beside what is worn in its place.
  void Init(const Ref<bag_item>& tile);
  /// A worn item.
  void Select_Equip(const Ref<bag_item>& tile);
  void Select_Material(const Ref<material_item>& cell);
  /// A pill's recipe.
  void Select_Seed(const Ref<material_item>& cell);
  /// A pill.
  void Use_Seed(const Ref<material_item>& cell);

  /// Hides the window, and redraws the bag and the hero panel where they are open.
  void Refresh();

 protected:
  void on_attach() override;

 private:
  void OnClick_Btn(int index);
  void OnTake_Btn(int index);
  void wear(const ItemPtr& item);
  void toggle_lock(const ItemPtr& item);
  void sell(const ItemPtr& item);
  void clear(Vec2 cell);
  Ref<equip_item> add_card();
  void add_worn_card(const ItemPtr& item);
  Ref<Show_Material> open_view();

  Node crt_pos_equip;
  /// The bag item that the window was opened on, and the worn item that 卸下 takes off.
  ItemPtr crt_bag;
  ItemPtr crt_equip;
};

/// The text of an action on a thing that has left the place where it was shown.
inline constexpr std::string_view item_gone = "该物品已不在原处";

}  // namespace yunxu
