#pragma once

#include "data/records/base_vo.h"

namespace yunxu {

/// A zone's world boss. A new record is the zone's first boss.
struct db_world_boos : StoredIn<Mysql_Table_Name::db_world_boss> {
  /// The life of one generation.
  static constexpr int64_t BossHpBasic = 1'000'000;

  Columns columns() override;
  int64_t full_life() const { return BossHpBasic * number; }
  /// Takes damage off the remaining life, which may go below 0.
  void Set(int64_t finalDamage);

  std::string name = "墟界法王";
  int64_t maxHp = BossHpBasic;  ///< The remaining life.
  int number = 1;               ///< The generation.
  /// The reward levels with the damage that each needs, ascending.
  std::vector<std::pair<int, int64_t>> DamageLevel_List{{1, 1},     {2, 3000},  {3, 6000},   {4, 10000},
                                                        {5, 20000}, {6, 35000}, {7, 100000}, {8, 200000}};
  std::string UpTime;
};

/// One player's damage to the current boss.
struct user_world_boss : StoredIn<Mysql_Table_Name::user_world_boss_copy1> {
  Columns columns() override {
    return {YUNXU_COLUMN(uid).fixed(), YUNXU_COLUMN(par).fixed(), YUNXU_COLUMN(damage),
            YUNXU_COLUMN(datetime)};
  }
  void CauseDamage(int64_t dealt);

  std::string uid;
  int par = 0;
  int64_t damage = 0;
  DateTime datetime;
};

}  // namespace yunxu
