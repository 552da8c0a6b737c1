#pragma once

#include "frame/widgets/equip_item.h"
#include "frame/widgets/tile_list.h"

namespace yunxu {

/// The warehouse: the bag's equipment beside the warehouse's, one card to move an item across, and the sale
/// of one more place in either. A feature window of the hall.
class panel_warehouse : public Base_Mono {
 public:
  void Show() override;

  void Refresh();
  void ShowEquipment();
  void ShowWarehouse();
  void ShowQuantity();

 protected:
  void on_attach() override;
  void on_create() override;

 private:
  void show_list(TileList& tiles, Items& items, const Node& content, bool deposit);
  void Show_Bag_item(const Ref<bag_item>& tile, bool deposit);
  void OnHousedeposit_Btn(const ItemPtr& item);
  void OnTakeOut_Btn(const ItemPtr& item);
  void OnEquipment();
  void OnWarehouse();
  void confirmEquipment(int64_t offered);
  void confirmWarehouse(int64_t offered);

  /// Behind the card: a tap beside it puts the card away.
  Node card_mask;
  Node Equipment;
  Node Warehouse;
  Text Warehouse_quantity;
  Text Equipment_quantity;
  Ref<equip_item> crt_euqip;
  TileList bag_tiles_;
  TileList house_tiles_;
};

}  // namespace yunxu
