/*
 * Makes feature windows on demand, keeps them by name in windows_ and switches them on and off
 * under one container. Closing goes in layers: a sheet inside the shown window first, then the
 * container with its windows.
 */
#include "frame/hall/feature_windows.h"

#include "frame/ui/panel_base.h"

namespace yunxu {

void FeatureWindows::open(const std::string& name) {
  Node window = windows_.value_or(name, {});
  if (!window) {
    const Prefab feature("Prefabs/panel_hall/" + name);
    // Features are added to the game one by one; until then their buttons open nothing.
    if (!feature) return;
    window = windows_[name] = feature.instantiate(container_, false);
    if (!window) return;
  }
  container_.set_active(true);
  // The wanted window is switched off too, so Show starts from an inactive one.
  for (const auto& [_, made] : windows_) made.set_active(false);
  if (const auto shown = window.component<Base_Mono>()) {
    shown->Show();
  } else {
    window.set_active(true);
  }
}

bool FeatureWindows::close_sheet() {
  if (!is_open()) return false;
  for (const auto& [_, window] : windows_) {
    if (!window.active_self()) continue;
    for (const Node& child : window.children()) {
      const auto sheet = child.active_self() ? child.component<Panel_Base>() : Ref<Panel_Base>();
      // A child counts as a sheet only with a Panel_Base and a close button of its own.
      if (!sheet || !child.find("close_button")) continue;
      sheet->Hide();
      return true;
    }
  }
  return false;
}

void FeatureWindows::close_when_empty(int kept) {
  if (!is_open()) return;
  for (const auto& [_, window] : windows_) {
    if (window.active_self()) return;
  }
  close(kept);
}

void FeatureWindows::close(int kept) {
  if (!is_open()) return;
  // With five children and kept at 2, this hides 4, 3 and 2 and leaves 0 and 1 as they are.
  for (int i = container_.child_count() - 1; i >= kept; --i) container_.child(i).set_active(false);
  container_.set_active(false);
}

}  // namespace yunxu
