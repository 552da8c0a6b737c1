// The rankings that a zone's players share: one row for each zone.
#pragma once

#include "data/records/base_vo.h"

namespace yunxu {

inline constexpr std::size_t ranking_places = 50;

/// An entry of the power ranking.
struct base_rank_vo {
  /// Reads "uid,class,name,level,power". A field that the text lacks keeps its value.
  void SetPropertyValue(const std::string& value);
  std::string GetPropertyValue() const;
  bool operator==(const base_rank_vo&) const = default;

  std::string Uid;
  std::string rank_type;  ///< The hero's class.
  std::string rank_name;
  int Ranking_lv = 0;
  int Ranking_value = 0;
};

/// The power ranking, best first.
struct rank_vo : StoredIn<Mysql_Table_Name::user_rank> {
  Columns columns() override;
  std::string SetData() const;
  /// Updates the player's entry or adds it, sorts, and keeps the first 50.
  void enter(const base_rank_vo& entry);

  std::vector<base_rank_vo> lists;
};

/// The world boss's damage ranking or the trial tower's ranking, best first.
class mo_world_boss_rank : public Base_VO {
 public:
  struct Entry {
    std::string uid;
    std::string name;
    int64_t value = 0;  ///< The damage, or the storey.
  };

  explicit mo_world_boss_rank(Mysql_Table_Name table) : table_(table) {}
  std::optional<Mysql_Table_Name> table() const override { return table_; }
  Columns columns() override;

  /// Appends the entries of a stored text.
  void InitLists(const std::string& text);
  std::string SetData() const;
  /// The player's first entry, or null.
  const Entry* find(const std::string& uid) const;

  std::vector<Entry> lists;

 private:
  Mysql_Table_Name table_;
};

}  // namespace yunxu
