#include "frame/ui/alert_icon.h"

#include "frame/common/array_helper.h"
#include "frame/ui/material_item.h"
#include "platform/core/log.h"

namespace yunxu {

YUNXU_COMPONENT(Alert_Icon);

void Alert_Icon::Initialize() {
  instance = this;
  container = Find("Scroll View/Viewport/Content");
  TextPrefabs = Prefab("Prefabs/prefab/material_item");
  Hide();
}

void Alert_Icon::Show(const std::vector<NamedCount>& entries) {
  if (!instance)
    return log_warning(fmt::format("获得奖励: {}", join(entries, " ", [](const NamedCount& entry) {
                                     return fmt::format("{}*{}", entry.first, entry.second);
                                   })));
  instance->Panel_Base::Show();
  instance->ClearObject(instance->container);
  for (const auto& entry : entries) {
    if (const auto cell = instance->TextPrefabs.instantiate<material_item>(instance->container))
      cell->Init(entry);
  }
}

void Alert_Icon::Show(const Texts& names) {
  Show(ArrayHelper::Select(names, [](const std::string& name) { return NamedCount(name, 0); }));
}

}  // namespace yunxu
