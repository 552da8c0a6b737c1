/*
 * Keeps the weather as an entry among the player's timed buffs, keyed by its name and told apart
 * by its kind. weather_information reads that entry and replaces it when it is spent or unknown to
 * the table, while switch_weather replaces it on request. Both remove the old entry before
 * AddWeather draws the next.
 */
#include "growth/hero/weather.h"

#include "data/records/sum_save.h"
#include "rules/rules/elapsed_time.h"

namespace yunxu {
namespace {

constexpr int first_element_code = 200;

OrderedMap<std::string, TimedBuff>& buffs() { return SumSave::crt_player_buff.player_Buffs; }

// Gives a pointer into the buff map, which an erase of that entry invalidates, so callers search
// again after a replacement.
const std::pair<std::string, TimedBuff>* running_weather() {
  for (const auto& entry : buffs()) {
    if (entry.second.kind == State_List::天气) return &entry;
  }
  return nullptr;
}

void replace_weather(const std::string& name) {
  buffs().erase(name);
  SumSave::crt_player_buff.AddWeather();
}

}  // namespace

std::string weather_text(const db_weather& row) {
  std::string text = "天象:" + row.weather_type + "\n";
  for (const auto& [element, percent] : row.life_value_list) {
    // Elements count from 1 here, so element 1 becomes code 201; numbers outside the range are
    // skipped.
    if (element < 1 || element > element_count) continue;
    text += fmt::format("{}:{}%\n", static_cast<enum_skill_attribute_list>(first_element_code + element),
                        percent);
  }
  return text;
}

const db_weather* weather_row(const std::string& name) {
  return ArrayHelper::FindBy(SumSave::db_weather_list, &db_weather::weather_type, name);
}

std::optional<std::string> weather_information() {
  if (buffs().empty()) SumSave::crt_player_buff.AddWeather();
  const auto* weather = running_weather();
  if (!weather) return std::nullopt;
  // With 60 minutes granted and 45 passed, 15 remain; zero already counts as run out.
  int64_t remaining =
      weather->second.minutes - Battle_Tool::SettlementTransport(weather->second.start, Elapsed::minutes);
  if (remaining <= 0 || !weather_row(weather->first)) {
    replace_weather(weather->first);
    weather = running_weather();
    if (!weather) return std::nullopt;
    // A weather just drawn has its whole duration left.
    remaining = weather->second.minutes;
  }
  const db_weather* row = weather_row(weather->first);
  if (!row) return std::nullopt;
  return fmt::format("{}剩余时间：{}Min", weather_text(*row), remaining);
}

std::string held_demon_pills() {
  return fmt::format("持有魔丸：{}", SumSave::crt_user_unit.amount(currency_unit::魔丸));
}

void switch_weather() {
  if (const auto* weather = running_weather()) {
    // The key is copied because the erase destroys the entry that holds it.
    buffs().erase(std::string(weather->first));
  }
  SumSave::crt_player_buff.AddWeather();
}

}  // namespace yunxu
