/*
 * Fills the single reward popup with one cell for each entry. The overloads for pairs and seeds
 * call `fill`, and names become pairs first. `fill` is static and reaches the popup through
 * `instance`, which Initialize sets.
 */
#include "frame/ui/alert_icon.h"

#include "frame/common/array_helper.h"
#include "frame/ui/material_item.h"
#include "platform/core/log.h"

namespace yunxu {
namespace {

std::string name_of(const NamedCount& entry) { return fmt::format("{}*{}", entry.first, entry.second); }
// A null seed gives an empty name, so the log line can still be built.
std::string name_of(const SeedPtr& seed) { return seed ? seed->name : ""; }

}  // namespace

YUNXU_COMPONENT(Alert_Icon);

void Alert_Icon::Initialize() {
  instance = this;
  container = Find("Scroll View/Viewport/Content");
  TextPrefabs = Prefab("Prefabs/prefab/material_item");
  Hide();
}

template <class Entry>
void Alert_Icon::fill(const std::vector<Entry>& entries) {
  if (!instance)
    return log_warning("获得奖励: " + join(entries, " ", [](const Entry& entry) { return name_of(entry); }));
  // Qualified because the static Show overloads of this class hide the inherited one.
  instance->Panel_Base::Show();
  instance->ClearObject(instance->container);
  for (const Entry& entry : entries) {
    if (const auto cell = instance->TextPrefabs.instantiate<material_item>(instance->container))
      cell->Init(entry);
  }
}

void Alert_Icon::Show(const std::vector<NamedCount>& entries) { fill(entries); }
void Alert_Icon::Show(const std::vector<SeedPtr>& seeds) { fill(seeds); }

void Alert_Icon::Show(const Texts& names) {
  Show(ArrayHelper::Select(names, [](const std::string& name) { return NamedCount(name, 0); }));
}

}  // namespace yunxu
