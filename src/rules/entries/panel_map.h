#pragma once

#include "data/records/map.h"
#include "frame/ui/btn_item.h"
#include "frame/ui/panel_base.h"

namespace yunxu {

/// A place on the world map's picture; its `index` is the `map_index` of the maps there.
class map_pos_item : public Base_Mono {
 public:
  int index = 0;

 protected:
  void on_attach() override { index = static_cast<int>(node().number("index")); }
};

/// The world map: a button on each place that the hero's level reaches, an optional list of the maps, and a
/// box with the chosen map's level, monsters, ticket and drops, from which the hero enters it.
class panel_map : public Panel_Base {
 public:
  void Initialize() override;
  void Show() override;
  /// Closes the map's box if it is open, else the world map.
  void Hide() override;

  /// Whether the list offers a map: within the hero's level, and none of the kinds that have a window of
  /// their own with its gate and limits.
  static bool listed(const user_map_vo& map, int level);

 private:
  void place_buttons();
  /// Scrolls the land so that the place of the highest map within the hero's level stands in the middle.
  void show_farthest();
  void open_list();
  void show_map(const user_map_vo& map);
  void enter_map();
  static std::string button_text(const user_map_vo& map);

  /// A button of the list: two to a line.
  static constexpr Vec2 list_button_size{336, 92};

  Node pos_life;
  Node pos_map;
  Node pos_btn_map;
  Text map_name, need_lv, monster_list, need_Required;
  std::vector<std::pair<Ref<map_pos_item>, user_map_vo>> maplists;
  std::optional<user_map_vo> crt_map;
  Node base_show_info;
  Node show_map_list;
};

}  // namespace yunxu
