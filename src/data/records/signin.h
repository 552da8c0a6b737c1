#pragma once

#include "data/records/base_vo.h"

namespace yunxu {

/// A day of the sign-in calendar.
struct db_signin_vo : Base_VO {
  Columns columns() override { return {YUNXU_COLUMN(index), YUNXU_COLUMN(value)}; }

  int index = 0;      ///< The days signed in that it needs.
  std::string value;  ///< A reward string.
};

struct user_signin_vo : StoredIn<Mysql_Table_Name::mo_user_signin> {
  Columns columns() override;
  /// Gives every day of the calendar a flag.
  void Init();
  /// Marks a day's reward as claimed. Queues nothing.
  void Set(int index) { values.at(index) = 1; }

  DateTime now_time;  ///< The day of the last sign-in.
  int number = 0;
  std::vector<int> values;
  int max_number = 0;
};

}  // namespace yunxu
