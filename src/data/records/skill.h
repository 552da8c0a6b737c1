#pragma once

#include <memory>

#include "data/records/base_vo.h"

namespace yunxu {

/// The kinds of skill, as in `skill_type`.
YUNXU_ENUM(skill_btn_list, 战斗 = 1, 秘笈, 特殊)

/// A row of the skill table, or an owned skill: a copy of its row with an owned-skill text.
struct base_skill_vo : Base_VO {
  Columns columns() override;

  /// The owned-skill text: name, level, slot and allotted inner force, joined by spaces.
  std::string User_value() const { return join(user_values, " "); }
  // Its fields. One that is missing or no number reads as 0.
  int level() const { return field(1); }
  void set_level(int level) { set_field(1, level); }
  /// The place on the skill bar; 0 when it is not there.
  int slot() const { return field(2); }
  void set_slot(int slot) { set_field(2, slot); }
  int internal_force() const { return field(3); }
  void set_internal_force(int amount) { set_field(3, amount); }

  Texts user_values;
  std::string skillname;
  int skilllv = 1;
  int skill_type = 0, skill_damage_type = 0, skill_max_lv = 0;
  int skill_life = 0;  ///< The element, 1 to 5; 100 for none.
  std::vector<int> skill_need_coefficient;
  std::vector<std::pair<int, std::string>> skill_need_state;
  std::vector<int> skill_open_type, skill_open_value;  ///< The bonuses of owning the skill.
  std::vector<int> skill_pos_type, skill_pos_value;    ///< The bonuses while it is on the bar.
  int skill_damage = 0, skill_power = 0;
  int skill_spell = 7;  ///< The mana cost, in percent of the maximum.
  float skill_cd = 0;   ///< Seconds.
  float battle_CD = 0;  ///< The running cooldown.
  int skill_suit_type = 0, skill_suit_value = 0;
  int skill_state = 0;  ///< Where the effect is placed.

 private:
  int field(int index) const;
  void set_field(int index, int value);
};

using SkillPtr = std::shared_ptr<base_skill_vo>;
using Skills = std::vector<SkillPtr>;

/// The skill of an owned-skill text; null when the text names no row of the skill table.
SkillPtr read_owned_skill(const std::string& user_value);

}  // namespace yunxu
