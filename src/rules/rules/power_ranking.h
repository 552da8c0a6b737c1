// The zone's ranking of combat power: every client keeps its own player's entry up to date.
#pragma once

namespace yunxu::Battle_Tool {

/// Reloads the zone's ranking, then enters or updates the player's entry when the ranking has room, holds the
/// player already, or the player's power beats its last entry; the ranking is then written at once. A failed
/// read changes and writes nothing.
void validate_rank();
/// Appends the player's entry with the current power, and refreshes.
void crate_rank();
/// Sorts the ranking by power, best first and the earlier of equals first, keeps 50 and writes it at once.
void Refresh_Rank();

}  // namespace yunxu::Battle_Tool
