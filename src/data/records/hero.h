#pragma once

#include <array>

#include "data/records/attributes.h"
#include "data/records/base_vo.h"

namespace yunxu {

/// A hero class. The three lists have one number for each attribute code.
struct db_hero_vo : Base_VO {
  Columns columns() override;

  std::string hero_name;
  int hero_type = 0;               ///< enum_hero_type_list
  std::vector<int> crate_value;    ///< The base values.
  std::vector<int> up_base_value;  ///< The levels per step of growth; 0 for none.
  std::vector<int> up_value;       ///< The growth per step.
};

/// The destiny platform: five element indexes, which may repeat.
using DestinyPlatform = std::array<int, element_count>;

struct Hero_VO : StoredIn<Mysql_Table_Name::mo_user_hero> {
  Columns columns() override;

  /// The platform becomes 0 1 2 3 4.
  void InitTianming_Platform() { tianming_Platform = {0, 1, 2, 3, 4}; }
  /// Reads the platform from up to five numbers; the ones it lacks are 0. Throws ParseError.
  void InitDestinyTower(const std::string& str);
  /// Draws a new platform.
  void Uptianming_Platform();
  /// Draws a new platform and queues the row.
  void RefreshTianming();
  /// Keeps the current platform in the current class's entry of `hero_value`.
  void Merge_hero_value();
  /// Adds an owned class, resets the platform and queues the row.
  void AddSkin(const std::string& str);
  /// Adds an owned class by its name alone, as every reward does, and queues that one column.
  void grant_hero(const std::string& name);

  std::string hero_name;
  int hero_Lv = 1;
  int64_t hero_Exp = 0;
  /// The class being played.
  std::string hero_pos;
  /// The owned classes joined by ',': each a name, optionally with '|' and its platform.
  std::string hero_value;
  /// Flags; the first is set once the hero has been renamed.
  std::vector<int> hero_material_list = std::vector<int>(11);
  DestinyPlatform tianming_Platform{0, 1, 2, 3, 4};

 private:
  std::string with_platform(const std::string& class_name) const;
  void append_class(const std::string& entry);
};

}  // namespace yunxu
