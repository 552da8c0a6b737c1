#pragma once

#include "frame/widgets/bag_item.h"

namespace yunxu {

/// The slot of one kind of worn equipment. It calls two methods of the panel four levels up, which must
/// expose them in `on_attach`: "Instance_Pos" with a Ref<show_equip_item> when it is created, and
/// "Select_Equip" with a Ref<bag_item> when its tile is tapped.
class show_equip_item : public Base_Mono {
 public:
  /// Empties the slot.
  void Init();
  /// Shows the item's tile. Null is only stored.
  void Data(ItemPtr item);
  const ItemPtr& Data() const { return data; }

  EquipTypeList type{};

 protected:
  void on_create() override;

 private:
  void ShowEquip(const Ref<bag_item>& tile);

  ItemPtr data;
  Ref<bag_item> tile_;
};

/// The slots that have registered with a panel.
class WornSlots {
 public:
  /// The first slot of a kind stays.
  void add(const Ref<show_equip_item>& slot) { slots_.add(slot->type, slot); }
  /// Shows in every slot what the hero wears now.
  void redraw() const;

 private:
  OrderedMap<EquipTypeList, Ref<show_equip_item>> slots_;
};

}  // namespace yunxu
