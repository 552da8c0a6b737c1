// Herbs, pills and the furnace's recipes.
#pragma once

#include <memory>

#include "data/records/base_vo.h"

namespace yunxu {

/// A herb with the pill that it leads to.
struct db_seed_vo : Base_VO {
  Columns columns() override {
    return {YUNXU_COLUMN(type),
            YUNXU_COLUMN(sequence),
            YUNXU_COLUMN(seed_name),
            YUNXU_COLUMN(seed_formula),
            YUNXU_COLUMN(pill),
            YUNXU_COLUMN(formula),
            YUNXU_COLUMN(pill_effect),
            YUNXU_COLUMN(Weight),
            YUNXU_COLUMN(seed_number),
            YUNXU_COLUMN(rule),
            YUNXU_COLUMN(dicdictionary_index),
            YUNXU_COLUMN(limit)};
  }

  std::string type, seed_name, seed_formula, pill, formula;
  std::string pill_effect;  ///< The lowest and highest effect, joined by a space.
  int sequence = 0, Weight = 0, rule = 0, limit = 0;
  int seed_number = 10;
  int dicdictionary_index = 0;  ///< The bonus code that the pill raises.
};

/// A recipe of the furnace.
struct db_formula_vo : Base_VO {
  struct Result {
    std::string name;
    int count = 0;
    int type = 0;
  };

  Columns columns() override;

  int formula_type = 0;
  std::string formula_need;  ///< "name*count" joined by '|'.
  std::vector<NamedCount> formula_need_list;
  std::string formula_result;  ///< "name*count*type".
  Result formula_result_list;
};

/// A pill (its making time and effect) or a formula (its level and herbs) that the player holds.
struct SeedEntry {
  std::string name;
  Texts values;
};
/// Shared, so that a panel can tell whether the entry it showed is still there.
using SeedPtr = std::shared_ptr<SeedEntry>;

/// The alchemy book.
struct bag_seed_vo : StoredIn<Mysql_Table_Name::mo_user_seed> {
  /// The `index` of usedata that means a pill; any other means a formula.
  static constexpr int pill_list = 2;

  Columns columns() override;

  /// Adds a pill, given as its name and then its values, and queues the row.
  void Set(const Texts& split);
  /// Adds a formula. Queues nothing.
  void Setformula(SeedEntry split);
  /// Removes that very entry and says whether it was there. Queues nothing.
  bool usedata(const SeedPtr& split, int index);
  /// Adds to the values of a pill taken, and queues the row.
  void Setuse(const std::string& name, std::vector<int> values);

  std::vector<SeedPtr> seedList;
  std::vector<SeedPtr> formulalist;
  /// Pill name to how many were taken and their summed effect.
  OrderedMap<std::string, std::vector<int>> useList;
};

}  // namespace yunxu
