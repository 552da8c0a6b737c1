#pragma once

#include "data/records/base_vo.h"

namespace yunxu {

/// The values of `map_type`.
namespace MapKind {
enum : int { ordinary = 1, ten_monsters, boss, daily_dungeon, world_boss, trial_tower, endless_abyss };
}

struct user_map_vo : Base_VO {
  Columns columns() override {
    return {YUNXU_COLUMN(map_index),    YUNXU_COLUMN(map_name),      YUNXU_COLUMN(map_type),
            YUNXU_COLUMN(need_lv),      YUNXU_COLUMN(need_Required), YUNXU_COLUMN(ProfitList),
            YUNXU_COLUMN(monster_list), YUNXU_COLUMN(map_life),      YUNXU_COLUMN(Independent_Drop)};
  }

  int map_index = 0;
  std::string map_name;
  int map_type = 0;
  int need_lv = 0;
  std::string need_Required;     ///< The ticket; empty for none.
  std::string ProfitList;        ///< Drop lines joined by '&'.
  std::string Independent_Drop;  ///< The same, rolled apart from the main drops.
  std::string monster_list;      ///< Names joined by spaces.
  int map_life = 0;              ///< The monsters' element, 1 to 5; 0 for none.
};

}  // namespace yunxu
