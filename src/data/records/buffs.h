#pragma once

#include "data/records/base_vo.h"

namespace yunxu {

/// The kinds of timed buff.
YUNXU_ENUM(State_List, 经验丹 = 1, 历练丹, 月卡, 天气, 至尊卡)

struct TimedBuff {
  DateTime start;
  int minutes = 0;
  float effect = 1;  ///< A factor: 1.5 is +50 %.
  State_List kind{};
};

/// A weather, which runs as a timed buff of its name.
struct db_weather : Base_VO {
  Columns columns() override;

  int weather_index = 0;
  std::string weather_type;
  std::string life_value;
  std::vector<std::pair<int, int>> life_value_list;  ///< Element (1 to 5) and percentage.
  int probability = 0;
};

struct user_player_Buff : StoredIn<Mysql_Table_Name::user_player_buff> {
  Columns columns() override;
  void SplitBuff(const std::string& text);
  std::string IntegrationBuff() const;

  /// Draws a weather by weight, starts it and queues the row. Does nothing without weathers.
  void AddWeather();

  OrderedMap<std::string, TimedBuff> player_Buffs;
};

}  // namespace yunxu
