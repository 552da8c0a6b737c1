#pragma once

#include "data/records/base_vo.h"
#include "frame/common/array_helper.h"

namespace yunxu {

/// The player's options, by their place in the settings table.
enum class Setting {
  auto_sell_quality = 0,
  damage_numbers_off = 1,
  battle_log_off = 2,
  effects_off = 3,
  all_sound_off = 4,
  skill_animations_off = 5,
  auto_farm_off = 6,
  offline_chest_off = 7,
};

/// One option of the settings panel.
struct user_setting_type_vo : Base_VO {
  Columns columns() override {
    return {column("id", id_setting), column("setting_type", type_setting),
            column("setting_value", option_setting)};
  }

  int id_setting = 0;
  std::string type_setting;
  std::string option_setting;  ///< The choices, joined by spaces.
};

/// The player's choice for each option.
struct user_base_setting_vo : StoredIn<Mysql_Table_Name::mo_user_setting> {
  Columns columns() override { return {uid_column(), column("setting_value", user_setting, ' ')}; }
  int operator[](Setting setting) const { return ArrayHelper::SafeGet(user_setting, to_int(setting)); }

  std::vector<int> user_setting = std::vector<int>(9);
};

}  // namespace yunxu
