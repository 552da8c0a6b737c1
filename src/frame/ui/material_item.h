#pragma once

#include "data/records/alchemy.h"
#include "frame/ui/base_mono.h"

namespace yunxu {

/// The item cell: an icon and a count. Its panel wires the tap. Each `Init` replaces what the cell held.
class material_item : public Base_Mono {
 public:
  void Init(const NamedCount& material);
  /// A pill or a formula, which counts as one.
  void Init(const SeedPtr& seed);
  /// Dims the icon unless it is selected.
  void SetFrame(bool selected);

  const NamedCount& GetItemData() const { return data; }
  const SeedPtr& GetSeedData() const { return data_seed; }

 protected:
  void on_attach() override;

 private:
  void show_icon(const std::string& name);

  Image item_icon;
  Text base_info;
  NamedCount data;
  SeedPtr data_seed;
};

}  // namespace yunxu
