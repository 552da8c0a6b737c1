#pragma once

#include "frame/ui/panel_base.h"

namespace yunxu {

/// The reward popup: one item cell for each entry.
class Alert_Icon : public Panel_Base {
 public:
  static void Show(const std::vector<NamedCount>& entries);
  static void Show(const OrderedMap<std::string, int>& entries) {
    Show(std::vector<NamedCount>(entries.begin(), entries.end()));
  }
  /// Cells without counts.
  static void Show(const Texts& names);

  void Initialize() override;

 private:
  static inline Ref<Alert_Icon> instance;
  Node container;
  Prefab TextPrefabs;
};

}  // namespace yunxu
