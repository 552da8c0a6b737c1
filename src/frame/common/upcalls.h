#pragma once

#include <cstdint>
#include <functional>

namespace yunxu {

/// The few calls that go from a lower layer to a higher one. `app/wiring.cpp` connects them.
struct Upcalls {
  using Call = std::function<void()>;
  static void nothing() {}

  Call register_data_layer = nothing;

  /// The character is in play, its main screen shown: the battle sets out.
  Call character_in_play = nothing;

  // From the data layer.
  /// An account's character is known: the login panel goes on with the load.
  Call account_found = nothing;
  Call show_login = nothing;
  /// The character is about to be put away: whatever shows it or plays it must stop.
  Call leave_character = nothing;
  Call compute_hero_totals = nothing;
  /// The battle takes the new totals.
  Call hero_totals_changed = nothing;
  /// The wallet gained an amount of the currency with this code.
  std::function<void(int currency, std::int64_t amount)> currency_gained = [](int, std::int64_t) {};

  // From the hub's ticks.
  Call monitor_plant = nothing;
  Call battle_second = nothing;
  Call pay_minute = nothing;
  Call inspect_ranks_and_buffs = nothing;
};

inline Upcalls upcalls;

}  // namespace yunxu
