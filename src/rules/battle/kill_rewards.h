// What a kill pays.
#pragma once

#include "data/records/fighter.h"
#include "platform/core/text.h"

namespace yunxu {

/// Pays the kill of a monster on a map of `map_type`: experience, 灵珠, 历练, the drop rolls and the counters
/// of tasks, the pass and the achievements. Gives the battle-log lines, in order; `log_on` adds the lines of
/// experience and 灵珠.
Texts kill_rewards(const crtMaxHeroVO& monster, int map_type, bool log_on);

/// The novice-guide tasks and map achievements of a kill.
void ClearanceMapTask(const crtMaxHeroVO& monster);

}  // namespace yunxu
