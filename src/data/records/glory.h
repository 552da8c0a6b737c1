// Glory points, the glory levels that they reach, and the accumulated rewards.
#pragma once

#include "data/records/attributes.h"
#include "data/records/base_vo.h"

namespace yunxu {

struct db_vip : Base_VO {
  Columns columns() override;
  /// The level's 13 bonuses, each with its code.
  std::vector<std::pair<enum_skill_attribute_list, int>> bonuses() const;

  int vip_lv = 0;
  std::string vip_name;
  int vip_exp = 0;  ///< The glory points that it needs.
  int experienceBonus = 0, lingzhuIncome = 0, equipmentExplosionRate = 0, characterExperience = 0,
      monsterHuntingInterval = 0;
  int hpRecovery = 0, manaRegeneration = 0, goodFortune = 0, strengthenCosts = 0, offlineInterval = 0,
      signInIncome = 0;
  int whippingCorpses = 0, upperLimitOfSpiritualEnergy = 0;
};

/// The tiers of the two accumulated-reward tracks, and the fate palace's milestones.
struct db_Accumulatedrewards_vo : Base_VO {
  struct Tier {
    int need;
    std::string reward;  ///< "kind name count", joined by ','.
  };

  Columns columns() override;

  std::vector<Tier> pass_list;
  std::vector<Tier> signin_list;
  /// Issue to its milestones by position.
  OrderedMap<int, OrderedMap<int, StagedBonus>> fate_dic;
};

struct user_Accumulatedrewards_vo : StoredIn<Mysql_Table_Name::mo_user_rewards_state> {
  struct Level {
    int vip_lv = 0;
    int vip_exp = 0;
    std::string vip_name;
  };
  /// The `index` of Set: a recharge counts as glory points too.
  static constexpr int recharge = 1;
  static constexpr int glory_points = 2;

  Columns columns() override;
  /// Adds to the recharge or to the glory points, and queues the row.
  void Set(int index, int value);
  /// The glory level that the points reach.
  Level SetRecharge() const;
  /// The table's row of that level; null at level 0 and below.
  const db_vip* level_row() const;

  OrderedMap<int, std::vector<int>> accumulated_rewards;  ///< Track to its claim flags.
  int Real_recharge = 0;
  int sum_recharge = 0;  ///< The glory points.
};

}  // namespace yunxu
