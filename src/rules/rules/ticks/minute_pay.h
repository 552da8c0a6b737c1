// What the player earns for every minute in the game.
#pragma once

namespace yunxu {

/// Pays one minute: the online-time achievement, the battle pass's minutes, the trial tower's points of a
/// ranked player and the small world's 灵气.
void pay_minute();

}  // namespace yunxu
