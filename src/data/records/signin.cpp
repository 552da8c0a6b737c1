/*
 * Ties the sign-in row to its record and keeps a claim flag for each calendar day.
 */
#include "data/records/signin.h"

#include "data/records/sum_save.h"

namespace yunxu {

Columns user_signin_vo::columns() {
  const auto read_flags = [this](const std::string& text) {
    values = parse_list<int>(text, ' ');
    Init();
  };
  return {uid_column(),
          {"now_time", [this] { return now_time.date_text(); }, column("", now_time).read},
          YUNXU_COLUMN(number),
          {"user_value", [this] { return join_terminated(values, " "); }, read_flags},
          YUNXU_COLUMN(max_number)};
}

// Needs the calendar loaded. It only grows: with 30 days, 28 flags gain two zeros and 31 stay 31.
void user_signin_vo::Init() { values.resize(std::max(values.size(), SumSave::db_Signins.size())); }

}  // namespace yunxu
