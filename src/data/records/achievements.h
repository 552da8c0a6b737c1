#pragma once

#include "data/records/base_vo.h"

namespace yunxu {

YUNXU_ENUM(Achieve_Type, 成长成就 = 1, 特殊成就)
/// The counters that achievements follow.
YUNXU_ENUM(Achieve_collect, 等级升级 = 1, 在线时间, 击杀怪物, 击杀Boss, 获得灵珠, 技能数量, 花费灵珠, 死亡,
           孵化宠物, 放生宠物, 通关血牙狼窟, 通关腐咒兽冢, 通关冥尊尸宫, 通关无间甬道, 通关七重碑狱,
           通关幽冥引渡, 通关伪天庭, 通关兵冢祭坛, 通关赤劫)

/// An achievement. The lists have one entry for each stage.
struct db_achievement_VO : Base_VO {
  Columns columns() override {
    return {column("achieve_type", achievement_type),
            column("achieve_value", achievement_value),
            kept(achievement_need, column("achieve_need", achievement_needs, '|')),
            pieces("achieve_show_lv", achievement_show_lv, '|'),
            kept(achievement_reward, pieces("achieve_reward", achievement_rewards, '|')),
            column("achieve_exchange_offect", achievement_exchange_offect)};
  }

  int achievement_type = 0;
  std::string achievement_value;  ///< The name of its counter.
  std::string achievement_need;
  std::vector<int64_t> achievement_needs;
  Texts achievement_show_lv;
  std::string achievement_reward;
  Texts achievement_rewards;
  std::string achievement_exchange_offect;
};

struct user_achievement_vo : StoredIn<Mysql_Table_Name::mo_user_achieve> {
  Columns columns() override {
    return {uid_column(), zone_column(), column("achieve_exp", user_achievements, '|'),
            column("achieve_lvs", user_achievements_lv, '|')};
  }

  /// Adds to a counter and queues the row.
  void increase_date_Exp(Achieve_collect data, int64_t lv) {
    up_date_Exp(data, saturating_add(user_achievements.value_or(enum_name(data), 0), lv));
  }
  /// Sets a counter and queues the row.
  void up_date_Exp(Achieve_collect data, int64_t lv) {
    user_achievements[enum_name(data)] = lv;
    user_achievements_lv.add(enum_name(data), 0);
    MysqlData();
  }

  OrderedMap<std::string, int64_t> user_achievements;     ///< Progress, by counter name.
  OrderedMap<std::string, int64_t> user_achievements_lv;  ///< The highest stage claimed.
};

}  // namespace yunxu
