#pragma once

#include <array>

#include "data/records/attributes.h"
#include "data/records/base_vo.h"

namespace yunxu {

/// A fighter's attributes: a row of the monster table, a monster made for a battle, or the hero's totals.
struct crtMaxHeroVO {
  /// A timed effect of a skill in battle.
  struct SkillState {
    int kind = 0;
    int value = 0;
    DateTime start;
    float seconds = 0;
  };

  Columns columns();
  /// Computes `totalPower`, wrapping at 32 bits.
  void Init();
  /// The summed value of a bonus; 0 for a code that nothing has touched.
  int bonus(enum_skill_attribute_list code) const;

  std::vector<int> monster_attrList;  ///< enum_monster_state
  std::string show_name;
  int Type = 0;  ///< enum_hero_type_list
  int map_index = 0;
  int index = 0;
  int Lv = 0;
  int64_t Exp = 0;
  int Point = 0;  ///< The 历练 that a kill pays.
  std::string icon;

  int64_t MaxHP = 0;
  int MaxMp = 0, internalforceMP = 0, EnergyMp = 0;
  int DefMin = 0, DefMax = 0, MagicDefMin = 0, MagicDefMax = 0;
  int damageMin = 0, damageMax = 0, MagicdamageMin = 0, MagicdamageMax = 0;
  int hit = 0, dodge = 0, penetrate = 0, block = 0, crit_rate = 0, crit_damage = 0, double_damage = 0;
  int Lucky = 0, Real_harm = 0, Damage_Reduction = 0, Damage_absorption = 0, resistance = 0;
  int move_speed = 0, attack_speed = 0, attack_distance = 0;
  int bonus_Hp = 0, bonus_Mp = 0, bonus_Damage = 0, bonus_MagicDamage = 0, bonus_Def = 0, bonus_MagicDef = 0;
  int Heal_Hp = 0, Heal_Mp = 0;

  std::array<int, element_count> life{};  ///< The strengths of 土 火 水 木 金.
  OrderedMap<int, int> life_types;        ///< Element to its count.
  std::vector<int> bufflist;              ///< By bonus code.
  int unit = 0;                           ///< The 灵珠 that a kill pays.
  int totalPower = 0;
  std::vector<SkillState> skill_state;
  int Monster_Lv = 0;  ///< 1 normal, 2 elite, 3 boss; from 4 on, the kind of the map.
};

}  // namespace yunxu
