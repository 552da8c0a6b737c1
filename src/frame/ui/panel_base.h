#pragma once

#include "frame/ui/base_mono.h"

namespace yunxu {

/// A panel: when it is created, its child "close_button" is wired to Hide and then it is initialised.
class Panel_Base : public Base_Mono {
 public:
  virtual void Initialize() {}
  virtual void Hide() { node().set_active(false); }

 protected:
  void on_create() override {
    closeButton = Find<Button>("close_button");
    on_click(closeButton, [this] { Hide(); });
    Initialize();
  }

  Button closeButton;
};

}  // namespace yunxu
