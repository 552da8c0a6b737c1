#pragma once

#include "data/records/fighter.h"
#include "data/records/map.h"
#include "frame/ui/panel_base.h"

namespace yunxu {

/// The zone's world boss, from hero level 20: one challenge a day deals a damage drawn from the hero's combat
/// power, pays by damage level and enters the zone's damage ranking.
class panel_wodleBoss : public Panel_Base {
 public:
  static constexpr int open_level = 20;
  static constexpr int boss_number_max = 1;
  /// The honour points of the day's first challenge.
  static constexpr int first_try_honour = 2;

  void Initialize() override;
  void Show() override;
  /// Raises the next generation if the boss has fallen, reloads the boss and redraws.
  void Init();
  void Challenge();

  /// The damage of a hero of that combat power: from half of it up to three fifths.
  static int64_t draw_damage(int64_t power);
  /// The reward level of a damage, or 0 when it reaches none.
  static int damage_level(int64_t damage);

 private:
  void GetList();
  void GainRewards(int64_t damage, bool first_try);
  int boss_number() const;

  Image icon;
  Node crt;
  Slider progress;
  Text Hp_Text, numberText, nameText;
};

/// The boss challenge: three tries a day at a real fight on the world-boss map, while the zone's boss lives.
class panel_TrialTower : public Panel_Base {
 public:
  static constexpr int boss_number_max = 3;

  void Initialize() override;
  void Show() override;
  void Init();
  void Set_Map();

 private:
  void base_show();
  int boss_number() const;
  bool done() const;

  const user_map_vo* crt_map = nullptr;
  const crtMaxHeroVO* monster = nullptr;
  Image icon;
  Node crt;
  Slider progress;
  Text Hp_Text, numberText;
  std::vector<std::pair<enum_attribute_list, Node>> info_item_dic;
};

}  // namespace yunxu
