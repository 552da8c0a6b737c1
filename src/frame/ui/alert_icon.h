#pragma once

#include "data/records/alchemy.h"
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
  /// Pills and formulas, each counted as one.
  static void Show(const std::vector<SeedPtr>& seeds);

  void Initialize() override;

 private:
  /// Opens the popup with a new cell for each entry. Without a popup in the scene, the entries are logged.
  template <class Entry>
  static void fill(const std::vector<Entry>& entries);

  static inline Ref<Alert_Icon> instance;
  Node container;
  Prefab TextPrefabs;
};

}  // namespace yunxu
