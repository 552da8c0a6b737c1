#include "data/records/buffs.h"

#include "data/records/sum_save.h"
#include "platform/core/random.h"

namespace yunxu {

Columns db_weather::columns() {
  const auto read_elements = [this](const std::string& text) {
    for (const auto& entry : split_nonempty(text, '&')) {
      const Texts fields = split_fields(entry, ' ', 2);
      life_value_list.emplace_back(parse<int>(fields[0]), parse<int>(fields[1]));
    }
  };
  return {YUNXU_COLUMN(weather_index), YUNXU_COLUMN(weather_type),
          kept(life_value, parsed("life_value", read_elements)), YUNXU_COLUMN(probability)};
}

Columns user_player_Buff::columns() {
  return {uid_column(),
          {"player_Buff", [this] { return IntegrationBuff(); },
           [this](const std::string& text) { SplitBuff(text); }}};
}

void user_player_Buff::SplitBuff(const std::string& text) {
  for (const auto& entry : split_nonempty(text, '&')) {
    const Texts fields = split_fields(entry, ',', 5);
    player_Buffs.add(fields[0], {parse<DateTime>(fields[1]), parse<int>(fields[2]), parse<float>(fields[3]),
                                 State_List{parse<int>(fields[4])}});
  }
}

std::string user_player_Buff::IntegrationBuff() const {
  return join(player_Buffs, "&", [](const auto& entry) {
    const auto& [name, buff] = entry;
    return fmt::format("{},{},{},{},{}", name, buff.start, buff.minutes, buff.effect, to_int(buff.kind));
  });
}

void user_player_Buff::AddWeather() {
  constexpr int weather_minutes = 360;
  if (SumSave::db_weather_list.empty()) return;
  // A negative weight counts as 0, so that some draw is always accepted.
  const auto weight = [](const db_weather& row) { return std::max(0, row.probability); };
  int64_t total = 0;
  for (const db_weather& row : SumSave::db_weather_list) total += weight(row);

  const db_weather* drawn = nullptr;
  do {
    drawn = &Random::pick(SumSave::db_weather_list);
  } while (weight(*drawn) < Random::range64(0, total));
  player_Buffs[drawn->weather_type] = {SumSave::nowtime, weather_minutes, 1, State_List::天气};
  MysqlData();
}

}  // namespace yunxu
