#pragma once

#include "frame/ui/base_mono.h"

namespace yunxu {

/// A row of two texts.
class info_item : public Base_Mono {
 public:
  using Base_Mono::Show;
  void Show(const auto& type, const auto& value) {
    Find<Text>("base_type").set_text(to_text(type));
    Find<Text>("base_value").set_text(to_text(value));
  }
};

/// Marks a line of a log.
class show_info_item : public Base_Mono {};

}  // namespace yunxu
