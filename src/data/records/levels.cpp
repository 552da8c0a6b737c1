/*
 * Loads the level tables and derives the current 灵气 caps from them. The table's own caps stay in
 * table_caps_, and AddUpperLimit rebuilds word_lv_max_value from those and the player's glory
 * level.
 */
#include "data/records/levels.h"

#include "data/records/sum_save.h"

namespace yunxu {

Columns db_lv_vo::columns() {
  const auto read_costs = [this](const std::string& text) {
    for (const auto& level : split(text, '&')) {
      // The count is taken before the insertion, so the levels get the keys 0, 1, 2 and so on.
      auto& costs = world_lv_list_dic[count_of(world_lv_list_dic)];
      for (const auto& entry : split(level, ',')) {
        const Texts fields = split(entry, ' ');
        if (fields.size() == 2) costs.emplace_back(fields[0], parse<int>(fields[1]));
      }
    }
  };
  const auto read_caps = [this](const std::string& text) {
    numbers("", table_caps_, ' ').read(text);
    word_lv_max_value = table_caps_;
  };
  return {numbers("hero_lv_exp", hero_lv_list, ' '),
          parsed("word_lv_exp", read_costs),
          numbers("world_offect_list", world_offect_list, ' '),
          parsed("word_lv_max_value", read_caps),
          column("limitation_value", limitation_value, ','),
          column("unit_value", unit_value, ',')};
}

void db_lv_vo::AddUpperLimit() {
  // Starting from the table's caps keeps repeated calls from stacking: 1000 with a bonus of 200
  // stays 1200.
  word_lv_max_value = table_caps_;
  const int level = SumSave::crt_accumulatedrewards.SetRecharge().vip_lv;
  for (const db_vip& row : SumSave::db_vip_list) {
    if (row.vip_lv != level) continue;
    for (int& cap : word_lv_max_value) cap = saturating_add(cap, row.upperLimitOfSpiritualEnergy);
  }
}

}  // namespace yunxu
