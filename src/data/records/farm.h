#pragma once

#include "data/records/base_vo.h"

namespace yunxu {

struct Plot {
  /// What stands for the seed of an empty plot.
  static constexpr const char* nothing = "0";

  bool empty() const { return name == nothing; }
  bool operator==(const Plot&) const = default;

  std::string name = nothing;  ///< The seed sown.
  DateTime time;               ///< When it was sown.
};

/// A plant of the table, or the player's farm.
struct user_plant_vo : StoredIn<Mysql_Table_Name::mo_user_plant> {
  Columns template_columns() {
    return {column("plantType", plantName), YUNXU_COLUMN(plantTime), YUNXU_COLUMN(HarvestMaterials),
            YUNXU_COLUMN(harvestnumber), YUNXU_COLUMN(lossnumber)};
  }
  Columns columns() override;

  /// Draws one harvest of this plant: its net yield, now and then doubled or tripled.
  int DoubleTheAcquisition() const;
  int net_yield() const { return saturate<int>(int64_t{harvestnumber} - lossnumber); }
  /// Replaces the plots and queues the row.
  void Set_data(std::vector<Plot> crt_plants);

  // A plant.
  std::string plantName;  ///< Also the name of its seed.
  int plantTime = 0;      ///< Seconds to ripen.
  std::string HarvestMaterials;
  int harvestnumber = 0;
  int lossnumber = 0;

  // The farm.
  int plantLeve = 0;
  std::vector<Plot> user_plants;
};

}  // namespace yunxu
