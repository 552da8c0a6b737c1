// What the time away earns, paid once at each login: offline points, trial-tower points, 灵气, and the kills
// of the home map with their 历练, 灵珠, experience and drops.
#pragma once

#include <concepts>
#include <limits>

#include "data/records/glory.h"
#include "platform/core/date_time.h"
#include "platform/core/numbers.h"

namespace yunxu {

/// The title of the box that lists the gains.
inline constexpr const char* offline_income_title = "离线收益";

/// Pays what the time since the possessions row was last stamped has earned, moves the stamp up to the
/// server's time and shows the gains in the box "离线收益". Gives the box's text, or none when the player was
/// away for five minutes or less: then nothing is paid, queued or shown. The login screen calls it as it
/// hides, after the character has been loaded.
std::optional<std::string> pay_offline_income();

/// The hero's summed bonus of a code as a single-precision figure; 0 for a code beyond the totals.
float Show_Buff(int code);

/// The whole seconds from the stamp to now, held to 32 bits. Negative when the stamp lies ahead.
int offline_seconds(DateTime now, DateTime stamp);
/// The most seconds paid: two hours, and the extra hours of the player's glory level when it has a row. Never
/// negative, and never wrapped.
int offline_cap(const db_vip* glory_level);
/// The seconds that one kill of the home map takes: 7 for a hero whose combat power reaches the map's index
/// × 10000, up to 10 for a weaker one; always within 7 to 20. The power and the map's threshold are 32-bit
/// figures that wrap.
float seconds_per_kill(int power, int map_index);
/// The kills of the paid seconds.
int offline_kills(int effective_seconds, float per_kill);

/// A shown figure as a whole number: truncated toward zero and saturated, except that +infinity gives the
/// smallest value of T.
template <std::signed_integral T, std::floating_point From>
constexpr T offline_figure(From value) {
  if (value == std::numeric_limits<From>::infinity()) return std::numeric_limits<T>::min();
  return truncate<T>(value);
}

/// The part of an amount that the hero's bonus of a code adds, as the box shows it beside the amount. The
/// grant works out the part it pays by itself, in whole numbers, so the two may differ slightly.
template <std::signed_integral T>
T bonus_part(int code, int64_t amount) {
  return offline_figure<T>(Show_Buff(code) * static_cast<float>(amount) / 100.f);
}

}  // namespace yunxu
