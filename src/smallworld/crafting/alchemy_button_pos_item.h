#pragma once

#include "frame/ui/base_mono.h"

namespace yunxu {

/// A herb slot of the alchemy window. It makes itself known to the window, two levels up, the first time it
/// is active; the window puts the slot's herb cell under it.
class Alchemy_button_pos_item : public Base_Mono {
 public:
  static constexpr int levels_to_panel = 2;

  /// The slot's number, from 0, in the template's `index`.
  int index = 0;

 protected:
  void on_attach() override;
  void on_create() override;
};

}  // namespace yunxu
