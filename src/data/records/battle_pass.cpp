#include "data/records/battle_pass.h"

#include <algorithm>

namespace yunxu {

Columns user_pass_vo::columns() {
  const auto write_claims = [this] {
    return join(dic_user_values, "|", [](const auto& track) {
      return fmt::format("{},{}", track.first, join_terminated(track.second, ","));
    });
  };
  const auto read_claims = [this](const std::string& text) {
    for (const auto& track : split(text, '|')) {
      const auto comma = track.find(',');
      if (comma == track.npos) continue;
      auto& flags = dic_user_values[parse<int>(track.substr(0, comma))];
      for (const int flag : parse_list<int>(track.substr(comma), ',')) flags.push_back(flag);
    }
  };
  const auto read_counters = [this](const std::string& text) {
    data_day_state = parse_list<int>(text, '|');
    if (count_of(data_day_state) < PassTask::count) data_day_state.resize(PassTask::count);
  };
  return {uid_column(),
          column("pass_lv", data_lv),
          column("pass_exp", data_exp),
          YUNXU_COLUMN(Max_task_number),
          {"user_value", write_claims, read_claims},
          {"day_state_value", [this] { return join(data_day_state, "|"); }, read_counters}};
}

void user_pass_vo::progress(int index) {
  int& counter = data_day_state.at(index);
  if (counter != claimed) counter = saturating_add(counter, 1);
  MysqlData();
}

void user_pass_vo::Get(int index) {
  data_day_state.at(index) = claimed;
  MysqlData();
}

void user_pass_vo::clear_data() {
  std::ranges::fill(data_day_state, 0);
  MysqlData();
}

}  // namespace yunxu
