#pragma once

#include "data/records/base_vo.h"

namespace yunxu {

YUNXU_ENUM(currency_unit, 灵珠, 历练, 魔丸, 离线积分, 试炼积分, 灵气)

/// The wallet.
class user_vo : public StoredIn<Mysql_Table_Name::mo_user> {
 public:
  Columns columns() override;
  void Init(const std::string& value);
  std::string Set_data() const { return join_terminated(list, ","); }

  const std::vector<int64_t>& Set() const { return list; }
  int64_t amount(currency_unit unit) const;
  /// The one way to change an amount: adds `value` (negative to pay), feeds the counters and queues the row.
  void verify_data(currency_unit _index, int64_t value);

 private:
  /// By currency code. Entries beyond the known currencies are kept as they are.
  std::vector<int64_t> list;
};

/// The material bag. It is stored in the possessions row.
class bag_Resources_vo {
 public:
  void Init(const std::string& value) { list = parse_counts<int>(value, ','); }
  /// Drops the spent entries and gives the stored text.
  std::string GetData();

  const std::vector<NamedCount>& Set() const { return list; }
  /// How many of a material the bag holds.
  int count(std::string_view name) const;
  /// Adds gains (negative to spend) without saving them.
  void Get(const std::vector<NamedCount>& dec);
  /// Adds gains (negative to spend) and queues the possessions row.
  void change(const std::vector<NamedCount>& gains);

 private:
  std::vector<NamedCount> list;
};

}  // namespace yunxu
