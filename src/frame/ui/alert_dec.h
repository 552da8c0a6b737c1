#pragma once

#include "frame/ui/panel_base.h"

namespace yunxu {

/// Toasts: short lines that stack, and are gone after three seconds. A line that is still showing is not
/// stacked again: it shows for three seconds more, as the newest.
class Alert_Dec : public Panel_Base {
 public:
  static void Show(const std::string& text);

  /// Hears every toast; for the driver and the tests.
  static inline std::function<void(const std::string&)> on_shown;

 protected:
  void on_create() override;

 private:
  static inline Ref<Alert_Dec> instance;
  Node container;
  Prefab TextPrefabs;
};

}  // namespace yunxu
