// Timed buffs: the pills, cards and weathers that run for a number of minutes.
#pragma once

#include "data/records/buffs.h"

namespace yunxu::Battle_Tool {

/// Whether a buff still runs: fewer whole minutes have passed since its start than it lasts.
bool buff_running(const TimedBuff& buff);

/// Starts a buff, or extends the one of that name by count × 60 minutes from its old start, taking the given
/// effect and kind. A buff of that name that has run out is dropped first, so the new one runs its full time.
/// Raises the flags of both pills, has the hero's totals recomputed and queues the buff row.
void AddBuff(const std::string& name, float effect, State_List icon, int count);

/// Applies a reward of type 1 `num` times over: a pill (which a stronger pill of its kind that still runs
/// refuses, and which ends the weaker ones), a pack of 灵珠 or 历练, or else an item.
void BuffAcquisition(const std::string& name, int64_t count, int num);

/// The percentage of the running buff of a kind (factor × 100 − 100), 0 when none runs. The first buff of
/// that kind found run out is removed, its row queued, and the search ends there.
int IsBuff(State_List index);

}  // namespace yunxu::Battle_Tool
