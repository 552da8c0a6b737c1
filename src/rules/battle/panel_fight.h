#pragma once

#include "data/records/fighter.h"
#include "data/records/map.h"
#include "frame/ui/info_item.h"
#include "frame/ui/panel_base.h"
#include "frame/widgets/skill_offect_item.h"

namespace yunxu {

class BattleHealth;
class pight_show_skill;
class panel_role_health;
class Trial_Tower;

/// The battle screen: the hero fights the waves of a map by itself, and the screen places the monsters,
/// pays tickets and rewards, revives the hero and keeps the log. It fights on behind other panels.
class panel_fight : public Panel_Base {
 public:
  /// The battle log keeps at most this many lines.
  static constexpr int max_log_lines = 81;
  /// The seconds before a dead hero rises again.
  static constexpr float revive_seconds = 5;

  void Initialize() override;
  void Show() override;
  /// Hiding the screen only closes it: the battle never stops.
  void Hide() override;
  /// Sends the screen behind the others; the battle goes on.
  void Close();

  /// Enters a map; a daily dungeon (`isCopies`) first grants a herb.
  void Open_Map(const user_map_vo& map, bool isCopies);
  /// Enters the trial tower at the floor after `storey`.
  void Open_Map(const user_map_vo& map, int storey, const Ref<Trial_Tower>& rank);

  bool isMapType(int type) const { return select_map && select_map->map_type == type; }
  int map_type() const { return select_map ? select_map->map_type : 0; }
  const std::optional<user_map_vo>& current_map() const { return select_map; }
  int floor() const { return trial_storey; }

  /// Once a second: the statistics and every fighter's regeneration.
  void Show_Combat_statistics();
  /// The hero fighter takes the new totals and skills.
  void Refresh_Max_Hero_Attribute();
  /// Starts the respawn wait, as when the field is cleared.
  void Game_Start();

  /// What the hub's second does for the battle, wherever the screen is.
  static void battle_second();
  /// What the data layer does once the hero's totals are new.
  static void hero_totals_changed();
  /// Once the character is in play: the hero sets out for the home map behind whatever is shown, unless it
  /// fights already, so that the battle and the levels that it earns run from the start.
  static void set_out();

 protected:
  void on_create() override;

 private:
  void Game_Next_Map();
  void Game_Over();
  void DailyCopies(const Ref<BattleHealth>& boss);
  void show_battle_info(const std::string& text);

  void enter(const user_map_vo& map);
  void clear_field();
  void place_hero();
  void place_monster();
  /// Whether the map goes on after a cleared field (`state` false) or a revive (true).
  bool iSOpenMap(bool state);
  void tower_reward(int storey);
  std::optional<user_map_vo> home_map() const;
  void enter_home();
  Routine respawn_wait(float t);
  Routine revive_wait(float t);

  Prefab player_battle_attack_prefabs;
  Prefab monster_battle_attack_prefabs;
  Node pos_player;
  Node pos_monster;
  std::vector<crtMaxHeroVO> crt_map_monsters;
  std::optional<user_map_vo> select_map;
  bool Open_Monster_State = true;
  Ref<pight_show_skill> skill_bar;
  std::vector<Ref<skill_offect_item>> battle_skills;
  Ref<panel_role_health> role_health;
  Text map_name;
  Text map_time;
  Node pos_show_info;
  Prefab show_info_prefabs;
  std::vector<Node> show_info_list;
  Text battle_info_list;
  int crt_monster_number = 0;
  int maxnumber = 0;
  int trial_storey = -1;
  Ref<Trial_Tower> trial_tower;
};

}  // namespace yunxu
