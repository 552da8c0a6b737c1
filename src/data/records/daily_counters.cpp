#include "data/records/daily_counters.h"

#include "frame/common/array_helper.h"

namespace yunxu {
namespace {

/// Entries that are not exactly a name and a count are skipped.
Column daily_counts(std::string_view name, OrderedMap<std::string, int>& counts) {
  return {name, column(name, counts, ',').write, [&counts](const std::string& text) {
            for (const auto& entry : split(text, ',')) {
              const Texts fields = split(entry, ' ');
              if (fields.size() == 2) counts.add(fields[0], parse<int>(fields[1]));
            }
          }};
}

}  // namespace

Columns user_needlist_vo::columns() {
  const auto write_values = [this] {
    std::string text;
    for (const Texts& entry : user_value_list) text += (text.empty() ? "" : ",") + join(entry, " ");
    return text;
  };
  const auto read_values = [this](const std::string& text) {
    user_value_list =
        ArrayHelper::Select(split(text, ','), [](const std::string& entry) { return split(entry, ' '); });
  };
  return {
      uid_column(),
      daily_counts("store_value", store_value_dic),
      daily_counts("map_value", map_value_list),
      {"fate_value", [this] { return fate_text(); }, [this](const std::string& text) { fate_Init(text); }},
      {"user_value", write_values, read_values}};
}

void user_needlist_vo::fate_Init(const std::string& text) {
  for (const auto& issue : split_nonempty(text, '&')) {
    const Texts parts = split(issue, '|');
    FateDraws& draws = fate_value_dic[parse<int>(parts[0])];
    for (std::size_t i = 1; i < parts.size(); ++i) {
      const Texts fields = split(parts[i], ' ');
      if (fields.size() == 3) draws.add({fields[0], parse<int>(fields[1])}, parse<int>(fields[2]));
    }
  }
}

std::string user_needlist_vo::fate_text() const {
  return join(fate_value_dic, "&", [](const auto& issue) {
    std::string text = to_text(issue.first);
    for (const auto& [prize, times] : issue.second)
      text += fmt::format("|{} {} {}", prize.first, prize.second, times);
    return text;
  });
}

void user_needlist_vo::SetMap(const NamedCount& map) {
  map_value_list[map.first] = map.second;
  MysqlData();
}

void user_needlist_vo::DailyClear() {
  store_value_dic.clear();
  map_value_list.clear();
  Texts& stamina = user_value_list.empty() ? user_value_list.emplace_back() : user_value_list.front();
  const std::string maximum = stamina.size() == 2 && !stamina[0].empty() ? stamina[1] : "100";
  stamina = {maximum, maximum};
  MysqlData();
}

}  // namespace yunxu
