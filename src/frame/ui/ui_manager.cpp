/*
 * Looks up panels by name, makes missing ones from templates and fetches sprites. `panels` caches
 * each lookup, `made_` lists what was instantiated here, and `discarded_` remembers destroyed
 * panels that the canvas can still find. Panels that were already in the scene are not in `made_`,
 * so discard_panels leaves them alone.
 */
#include "frame/ui/ui_manager.h"

#include <algorithm>

#include "platform/core/log.h"

namespace yunxu {

Node UI_Manager::panel_node(const std::string& name) {
  // An empty cached handle falls through to a new search.
  if (const Node known = panels.value_or(name, {})) return known;
  Node panel = mainCanvas.find(name);
  // A discarded panel stays under the canvas until the frame ends.
  if (!panel || std::ranges::count(discarded_, panel) > 0) {
    panel = made_.emplace_back(Prefab("Prefabs/panels/" + name).instantiate(mainCanvas, false));
  }
  return panels[name] = panel;
}

bool UI_Manager::has_panel(const std::string& name) {
  // Asks for the template without instantiating it, so a query creates no panel.
  return panels.contains(name) || mainCanvas.find(name) || Prefab("Prefabs/panels/" + name);
}

void UI_Manager::TogglePanel(const std::string& name, bool active) {
  if (const auto panel = GetPanel<Panel_Base>(name)) active ? panel->Show() : panel->Hide();
}

void UI_Manager::discard_panels(Panel_List kept) {
  // Handles of panels that are gone by now equal an empty Node and are dropped.
  std::erase(discarded_, Node());
  // Taking the list out first lets the loop put the kept panel back into `made_`.
  for (const Node& panel : std::exchange(made_, {})) {
    if (panel.name() == enum_name(kept)) {
      made_.push_back(panel);
      continue;
    }
    panel.set_active(false);
    panel.destroy();
    // Without this, panel_node would return the dying panel from the cache. The next line covers
    // its other route, the search of the canvas.
    panels.erase(panel.name());
    discarded_.push_back(panel);
  }
}

namespace {

/// A missing sprite is reported here, once, and then shows nothing without a second report.
Sprite logged_if_missing(Sprite sprite, std::string_view name) {
  if (sprite) return sprite;
  log_error(fmt::format("图片名: {}在图集中找不到!", name));
  return {};
}

}  // namespace

Sprite UI_Manager::GetAtlasSprite(std::string_view path, std::string_view name) {
  return logged_if_missing(Resources::sprite(fmt::format("{}{}", path, name)), name);
}

Sprite UI_Manager::GetSpriteFromAtlas(const std::vector<Sprite>& assets, std::string_view name) {
  // Equal names resolve to the earliest sprite in the vector.
  const auto found = std::ranges::find(assets, name, &Sprite::name);
  return logged_if_missing(found == assets.end() ? Sprite() : *found, name);
}

}  // namespace yunxu
