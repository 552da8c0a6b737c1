#pragma once

#include <array>

#include "data/records/base_vo.h"

namespace yunxu {

/// The columns of the possessions row.
enum class Emun_Resources_List {
  skill_value,
  house_value,
  bag_value,
  material_value,
  equip_value,
  page_value
};

/// The possessions row: the texts of the item lists, the capacities, the home map and the time of the last
/// save.
struct user_base_Resources_vo : StoredIn<Mysql_Table_Name::mo_user_value> {
  static constexpr int bag_page = 0;
  static constexpr int warehouse_page = 1;

  Columns columns() override;

  /// Builds SumSave's bag, warehouse, worn equipment, skills and materials from the texts.
  void unpack();
  /// Rebuilds one list's text from SumSave and queues the row. Call it after changing that list.
  void save(Emun_Resources_List index);
  /// Replaces one list's text and queues the row.
  void store(Emun_Resources_List index, const std::string& text);
  /// One more place in the bag or the warehouse; queues the row.
  void SetPage(int type);

  int bag_capacity() const { return pages.at(bag_page); }
  int warehouse_capacity() const { return pages.at(warehouse_page); }

  /// Moves up to the server's time whenever the row is queued. Offline income counts from it.
  DateTime now_time;
  /// The name of the home map.
  std::string user_map_index;
  std::string skill_value, house_value, bag_value, material_value, equip_value;
  std::vector<int> pages{120, 60, 0, 0, 0};

 private:
  static constexpr int list_count = 5;
  std::string& text_of(Emun_Resources_List index);

  /// Entries whose names the content no longer has: hidden from the game, and written back as they were.
  std::array<std::string, list_count> unknown_;
};

}  // namespace yunxu
