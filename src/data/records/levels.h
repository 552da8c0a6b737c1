#pragma once

#include "data/records/base_vo.h"

namespace yunxu {

/// The positions in SumSave::base_setting.
enum class Limit { material_gain = 3, bag_capacity, warehouse_capacity, chest_charge };

/// The level tables of the hero and of the small world.
struct db_lv_vo : Base_VO {
  Columns columns() override;
  /// Sets the 灵气 caps to the table's own, raised by the player's glory level.
  void AddUpperLimit();

  std::vector<int64_t> hero_lv_list;  ///< The experience that each level needs.
  /// What raising the small world from each level costs.
  OrderedMap<int, std::vector<NamedCount>> world_lv_list_dic;
  std::vector<int> world_offect_list;  ///< 灵气 a minute, by small-world level.
  std::vector<int> word_lv_max_value;  ///< The cap of 灵气, by small-world level.
  std::vector<int> limitation_value;
  std::vector<int64_t> unit_value;

 private:
  std::vector<int> table_caps_;
};

}  // namespace yunxu
