#pragma once

#include "frame/mvc/mono_singleton.h"
#include "frame/ui/panel_base.h"
#include "frame/ui/panel_list.h"

namespace yunxu {

/// Finds the panels under the main canvas, and hands out sprites.
class UI_Manager : public MonoSingleton<UI_Manager> {
 public:
  /// The panel of that name, by default that of its class. One that the scene does not hold yet is made,
  /// inactive, from "Prefabs/panels/". Empty, and logged, when there is no such panel.
  template <class T>
  Ref<T> GetPanel(const std::string& name = T().type_name()) {
    return panel_node(name).component<T>();
  }
  /// The panel if it has been made; otherwise empty.
  template <class T>
  Ref<T> existing_panel(const std::string& name) {
    return panels.value_or(name, {}).component<T>();
  }

  /// Whether the scene holds a panel of that name, or the game has its template.
  bool has_panel(const std::string& name);
  /// Runs the panel's own Show or Hide.
  void TogglePanel(const std::string& name, bool active);
  void TogglePanel(Panel_List panel, bool active) { TogglePanel(enum_name(panel), active); }

  /// Destroys every panel that was made on demand, but for `kept`; the next character gets fresh ones.
  void discard_panels(Panel_List kept);

  /// The figure of a class: a template, and a sprite of the same path.
  static std::string figure_path(const std::string& class_name) {
    return "Prefabs/Skins/within_" + class_name;
  }
  /// The sprite of that name in a folder such as "icon/". A missing one is logged and gives none.
  static Sprite GetAtlasSprite(std::string_view path, std::string_view name);
  static Sprite GetEquipSprite(std::string_view path, const auto& name) {
    return GetAtlasSprite(path, to_text(name));
  }
  static Sprite GetEquipSprite(std::string_view name) { return GetAtlasSprite("icon/", name); }
  /// The first sprite of that name among some, such as those of ResManger::LoadSpriteFromFolder. A missing
  /// one is logged and gives none.
  static Sprite GetSpriteFromAtlas(const std::vector<Sprite>& assets, std::string_view name);

 protected:
  void Initialize() override { mainCanvas = Node::tagged("MainCanvas"); }

 private:
  Node panel_node(const std::string& name);

  Node mainCanvas;
  OrderedMap<std::string, Node> panels;
  std::vector<Node> made_;
  std::vector<Node> discarded_;
};

}  // namespace yunxu
