/*
 * Writes amounts in 万 or 亿 and durations as clock times or whole days, with integer arithmetic
 * throughout.
 */
#include "frame/common/formats.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/date_time.h"

namespace yunxu {
namespace {

// The sign is written apart so that the padding counts digits alone: -5 gives "-05".
std::string two_digits(int value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value)); }

/// Rounds a half away from zero, and leaves out trailing zeros.
std::string in_units(int64_t number, int64_t unit, int decimals) {
  // The number of parts that a unit is cut into, at most the unit itself, so that step cannot fall
  // to 0.
  int64_t steps = 1;
  for (int i = 0; i < decimals && steps < unit; ++i) steps *= 10;
  const int64_t step = unit / steps;
  // 12345678 in 万 with two decimals: step is 100, the quotient 123456 and the rest 78, which
  // rounds up to 123457 and gives "1234.57".
  const int64_t rounded = number / step + (number % step * 2 >= step ? 1 : 0);
  // Adding steps keeps the leading zeros: 5 of 100 becomes 105, then "05".
  std::string fraction = to_text(steps + rounded % steps).substr(1);
  fraction.erase(fraction.find_last_not_of('0') + 1);
  return to_text(rounded / steps) + (fraction.empty() ? "" : ".") + fraction;
}

}  // namespace

std::string FormatNumberToChineseUnit(int64_t number, int decimalPlaces) {
  constexpr int64_t wan = 10'000;
  constexpr int64_t yi = 100'000'000;
  if (number == 0) return "";
  // saturating_abs is needed because the lowest int64_t has no positive counterpart.
  if (number < 0) return "-" + FormatNumberToChineseUnit(saturating_abs(number), decimalPlaces);
  if (number >= yi) return in_units(number, yi, decimalPlaces) + "亿";
  if (number >= wan) return in_units(number, wan, decimalPlaces) + "万";
  return to_text(number);
}

std::string ConvertSecondsToHHMMSS(int seconds, int type) {
  // 90061 seconds give "25:01:01" with type 1 and "01天" with another type.
  if (type != 1 && seconds >= seconds_per_day) return two_digits(seconds / seconds_per_day) + "天";
  return fmt::format("{}:{}:{}", two_digits(seconds / seconds_per_hour),
                     two_digits(seconds % seconds_per_hour / seconds_per_minute),
                     two_digits(seconds % seconds_per_minute));
}

}  // namespace yunxu
