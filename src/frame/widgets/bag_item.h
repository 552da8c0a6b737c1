#pragma once

#include "data/records/item.h"
#include "frame/ui/base_mono.h"

namespace yunxu {

/// The tile of one item: icon, strengthen level, quality frame and lock mark. Its panel wires the tap.
class bag_item : public Base_Mono {
 public:
  /// Draws the item afresh, whatever the tile showed before. An item without an owned-item text shows its
  /// icon alone. Null is only stored.
  void Data(ItemPtr item);
  const ItemPtr& Data() const { return data; }

  /// Shows the icon at half opacity, until the next item is set.
  void Transparent() { item_icon.set_alpha(0.5f); }
  /// Shows the "received" mark, until the next item is set.
  void showReceive() { receive.set_active(true); }
  /// Marks the tile as the one chosen in its list.
  void set_selected(bool selected);

 protected:
  void on_attach() override;

 private:
  void show_effect(int quality);

  Image item_icon;
  Image item_frame;
  Node lock_On;
  Text info;
  Node receive;
  ItemPtr data;
  Node effect_;
  int effect_quality_ = 0;
  bool selected_ = false;
};

}  // namespace yunxu
