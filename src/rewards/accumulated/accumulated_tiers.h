// The two accumulated-reward tracks: tiers paid once the player's count reaches their need.
#pragma once

#include "data/records/glory.h"

namespace yunxu::accumulated {

/// The tracks, by the number that their flags are stored under.
inline constexpr int pass_track = 1;     ///< Claimed pass tasks.
inline constexpr int sign_in_track = 2;  ///< Days signed in.

/// One entry of a tier's reward text: "kind name count".
struct TierEntry {
  enum Kind { item = 1, currency, gift_pack };
  int kind = 0;
  std::string name;
  int count = 0;
};

/// The entries of a reward text that have a kind, a name and a count; the others are skipped.
std::vector<TierEntry> entries_of(std::string_view reward);

/// The tiers of a track; none for an unknown track.
const std::vector<db_Accumulatedrewards_vo::Tier>* tiers_of(int track);
/// The player's count that a track's needs are measured against.
int progress_of(int track);
/// Whether a tier of a track is claimed.
bool claimed(int track, int index);

enum class Claim { paid, need_not_met, already_claimed, no_such_tier };
/// Claims a tier: marks it, queues the record and grants its reward, whose cells go to `popup`. Nothing
/// changes unless it is paid.
Claim claim(int track, int index, std::vector<NamedCount>& popup);

/// Grants a reward text, and gives the cells that its popup shows.
std::vector<NamedCount> Receive_Reward(std::string_view reward);

}  // namespace yunxu::accumulated
