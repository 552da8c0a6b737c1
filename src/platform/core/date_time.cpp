/*
 * Converts between a count of seconds and calendar text, without regard to time zones.
 */
#include "platform/core/date_time.h"

#include <algorithm>
#include <chrono>

namespace yunxu {

namespace chrono = std::chrono;

DateTime DateTime::date() const {
  // Rounding down, not towards zero, keeps times before 1970 on their own day.
  return from_seconds(chrono::seconds(chrono::floor<chrono::days>(chrono::seconds(seconds_))).count());
}

std::string DateTime::date_text() const {
  const chrono::year_month_day day{chrono::sys_days(chrono::floor<chrono::days>(chrono::seconds(seconds_)))};
  return fmt::format("{:04}-{:02}-{:02}", int(day.year()), unsigned(day.month()), unsigned(day.day()));
}

std::string DateTime::text() const {
  const int64_t time = *this - date();
  return fmt::format("{} {:02}:{:02}:{:02}", date_text(), time / seconds_per_hour,
                     time / seconds_per_minute % 60, time % 60);
}

template <>
std::optional<DateTime> try_parse<DateTime>(std::string_view text) {
  // Drops a fraction of a second, then turns the separators into spaces, so "2024-3-5T7:08" yields
  // five pieces.
  std::string spaced(text.substr(0, text.find('.')));
  std::ranges::replace_if(
      spaced, [](char c) { return c == '-' || c == '/' || c == ':' || c == 'T'; }, ' ');
  const Texts pieces = split_nonempty(spaced, ' ');
  // Accepts a date alone, with hours and minutes, or with seconds too; parts left out stay 0.
  if (pieces.size() != 3 && pieces.size() != 5 && pieces.size() != 6) return std::nullopt;

  constexpr int highest[] = {9999, 12, 31, 23, 59, 59};
  int part[6] = {};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // A piece that is no number becomes -1, which the range check then rejects.
    part[i] = try_parse<int>(pieces[i]).value_or(-1);
    if (part[i] < 0 || part[i] > highest[i]) return std::nullopt;
  }
  const auto day = chrono::year(part[0]) / part[1] / part[2];
  // Catches what the ranges let through, such as 31 April or month 0.
  if (!day.ok()) return std::nullopt;
  return DateTime::from_seconds(chrono::sys_seconds(chrono::sys_days(day)).time_since_epoch().count()) +
         (part[3] * seconds_per_hour + part[4] * seconds_per_minute + part[5]);
}

}  // namespace yunxu
