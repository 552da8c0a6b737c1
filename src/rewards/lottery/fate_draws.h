// The fate palace's draws: the stock of each prize, the weighted draw, the grant and the milestones.
#pragma once

#include "data/records/daily_counters.h"
#include "data/records/offers.h"

namespace yunxu::fate {

using Prize = db_fate_vo::Prize;
using Draws = user_needlist_vo::FateDraws;

/// Rare prizes are announced to everybody.
inline constexpr int rare_weight = 100;

/// How often the character has drawn a prize in its issue (prizes of one name and quantity count together).
int drawn(const Draws* draws, const Prize& prize);
/// Whether a prize can still be drawn.
bool isCount(const Prize& prize, const Draws* draws);
/// How many more prizes the issue can give. A draw accepts only prizes with a positive weight, so with
/// `drawable` only those count: a draw of more than that could never end.
int draws_left(const std::vector<Prize>& prizes, const Draws* draws, bool drawable);
/// The draws made in an issue.
int NumberOfLuckyDraws(const Draws* draws);

/// Draws one prize: a place and a number below the issue's total weight, again until the number falls
/// within the prize's weight and the prize has stock left. Call it only while a drawable prize is left.
int draw(const std::vector<Prize>& prizes, const Draws* draws);
/// Counts the prize against the issue, grants it and, when it is rare, tells everybody.
void GetRewards(int issue, const Prize& prize);

/// The milestones of an issue, green once reached and grey before.
std::string milestone_text(int issue, int draws_made);

}  // namespace yunxu::fate
