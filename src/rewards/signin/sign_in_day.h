// The daily sign-in: the day's pay, and the daily reset of every counter that starts over with the day.
#pragma once

#include "data/records/signin.h"

namespace yunxu::signin {

/// The 灵珠 of each day signed in: the n-th sign-in pays n times this.
inline constexpr int64_t pearls_per_day = 1'000'000;

/// What a sign-in paid besides its 灵珠, for its box.
struct SignInPay {
  int64_t pearls = 0;
  bool month_card = false;
  bool supreme_card = false;
};

/// Whether a new calendar day of server time has begun since the sign-in of `last`.
bool day_open(DateTime last, DateTime now);

/// Signs in for today: counts the day, empties the shop's and the maps' counts, refills the stamina, sets the
/// pass's tasks back to 0, and pays. None when today is signed in already; then nothing changes.
std::optional<SignInPay> sign_in();

/// The glory bonus of a 灵珠 cell of `count`: count times the whole hundreds of the glory level's sign-in
/// income. None when the table has no row of the player's glory level.
std::optional<int64_t> pearl_bonus(int count);
/// The reward string that a day cell pays: a 灵珠 cell with its glory bonus.
std::string cell_reward(const db_signin_vo& cell);
/// The line that the claim box shows for a cell.
std::string cell_line(const db_signin_vo& cell);

}  // namespace yunxu::signin
