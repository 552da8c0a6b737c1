/*
 * Measures the time between two moments in whole units. A negative span gives 0, which keeps −1
 * free to mean that a text could not be read.
 */
#include "rules/rules/elapsed_time.h"

#include "data/records/sum_save.h"

namespace yunxu::Battle_Tool {
namespace {

constexpr int64_t no_time = -1;

// Division drops the remainder: 3599 seconds are 59 minutes and 0 hours.
int64_t in_units(int64_t seconds, int type) {
  if (seconds < 0) return 0;
  switch (type) {
    case to_int(Elapsed::minutes):
      return seconds / seconds_per_minute;
    case to_int(Elapsed::seconds):
      return seconds;
    case to_int(Elapsed::hours):
      return seconds / seconds_per_hour;
    case to_int(Elapsed::days):
      return seconds / seconds_per_day;
    default:
      return 0;
  }
}

}  // namespace

int64_t SettlementTransport(DateTime since, Elapsed unit) {
  return in_units(SumSave::latest_time() - since, to_int(unit));
}

int64_t SettlementTransport(std::string_view time, int type) {
  const auto since = try_parse<DateTime>(time);
  return since ? in_units(SumSave::latest_time() - *since, type) : no_time;
}

// The later moment comes first; swapped arguments give 0, not a negative time.
int64_t SettlementTransport(std::string_view time, std::string_view time2, int type) {
  const auto until = try_parse<DateTime>(time);
  const auto since = try_parse<DateTime>(time2);
  return until && since ? in_units(*until - *since, type) : no_time;
}

}  // namespace yunxu::Battle_Tool
