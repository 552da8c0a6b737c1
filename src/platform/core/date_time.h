#pragma once

#include <compare>

#include "platform/core/text.h"

namespace yunxu {

inline constexpr int seconds_per_minute = 60;
inline constexpr int seconds_per_hour = 3600;
inline constexpr int seconds_per_day = 86400;

/// A reading of a wall clock, to the second, without a time zone.
class DateTime {
 public:
  constexpr DateTime() = default;
  static constexpr DateTime from_seconds(int64_t since_1970) { return DateTime() + since_1970; }

  constexpr int64_t seconds() const { return seconds_; }
  /// Midnight at the start of the same day.
  DateTime date() const;
  /// "yyyy-MM-dd HH:mm:ss", the game's default date text.
  std::string text() const;
  /// "yyyy-MM-dd".
  std::string date_text() const;

  constexpr auto operator<=>(const DateTime&) const = default;
  friend constexpr DateTime operator+(DateTime time, int64_t seconds) {
    time.seconds_ += seconds;
    return time;
  }
  friend constexpr DateTime operator-(DateTime time, int64_t seconds) { return time + -seconds; }
  /// The seconds from `b` to `a`.
  friend constexpr int64_t operator-(DateTime a, DateTime b) { return a.seconds_ - b.seconds_; }

 private:
  int64_t seconds_ = 0;
};

/// Lenient: year, month and day joined by '-' or '/', then an optional time with optional seconds.
template <>
std::optional<DateTime> try_parse<DateTime>(std::string_view text);

}  // namespace yunxu

template <>
struct fmt::formatter<yunxu::DateTime> {
  constexpr auto parse(format_parse_context& context) { return context.begin(); }
  auto format(yunxu::DateTime time, format_context& context) const {
    return fmt::format_to(context.out(), "{}", time.text());
  }
};
