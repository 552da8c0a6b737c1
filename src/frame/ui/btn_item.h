#pragma once

#include "frame/ui/base_mono.h"

namespace yunxu {

/// The list button: an index and a label. Its panel wires the tap.
class btn_item : public Base_Mono {
 public:
  using Base_Mono::Show;
  void Show(int list_index, const auto& label) {
    index = list_index;
    Find<Text>("info").set_text(to_text(label));
  }
  /// The selected button stands out in red.
  void Selected(bool selected) {
    active = selected;
    node().set("selected", selected);
  }
  bool Active() const { return active; }

  int index = 0;

 private:
  bool active = false;
};

}  // namespace yunxu
