#pragma once

#include "data/records/base_vo.h"

namespace yunxu {

/// What the player has used up today, and the draws of the fate palace.
struct user_needlist_vo : StoredIn<Mysql_Table_Name::mo_user_needlist> {
  /// (prize name, quantity) to how often it was drawn.
  using FateDraws = OrderedMap<NamedCount, int>;

  Columns columns() override;

  /// Today's uses of a limited map, boss or chest.
  int map_count(const std::string& name) const { return map_value_list.value_or(name, 0); }
  /// Sets that count and queues the row.
  void SetMap(const NamedCount& map);
  /// The daily reset: empties the shop and map counts, refills the stamina and queues the row.
  void DailyClear();

  OrderedMap<std::string, int> store_value_dic;
  OrderedMap<std::string, int> map_value_list;
  OrderedMap<int, FateDraws> fate_value_dic;  ///< By issue.
  /// Entry 0 is the expedition stamina: current and maximum. The others are kept as they are.
  std::vector<Texts> user_value_list{{"100", "100"}, {"0"}, {"0"}, {"0"}, {"0"}};

 private:
  void fate_Init(const std::string& text);
  std::string fate_text() const;
};

}  // namespace yunxu
