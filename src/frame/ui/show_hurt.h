#pragma once

#include "frame/ui/base_mono.h"

namespace yunxu {

/// A number that rises, shrinks and fades for a second, and then goes back to the pool "Show_Hurt".
class Show_Hurt : public Base_Mono {
 public:
  using Base_Mono::Show;
  /// Type 1 is red and type 2 green.
  void Show(const std::string& text, int type);

  float speed = 2;
  float fontSize = 30;
  Color color{1, 0, 0};
  /// The less life is left, the faster it rises.
  float HP = 1;
  float MaxHP = 1;

 protected:
  void on_frame() override;

 private:
  int frames_shown_ = 0;
};

}  // namespace yunxu
