#pragma once

#include "frame/ui/panel_base.h"

namespace yunxu {

/// The overlay that covers the game while the player is away.
class Alert_Screensaver : public Panel_Base {
 public:
  static void show_Screensaver();
  /// Also restarts the count of idle seconds.
  void Hide() override;

 protected:
  void on_create() override;

 private:
  static inline Ref<Alert_Screensaver> instance;
};

}  // namespace yunxu
