// The rings of element halos around a fighter.
#pragma once

#include "data/records/hero.h"
#include "platform/scene/node.h"

namespace yunxu {

/// Rebuilds the five halos of a destiny platform under `holder`: slot i turned by 15 × i degrees, each as
/// opaque as a fifth of the slots that hold its element.
void show_halos(const Node& holder, const DestinyPlatform& platform, float scaling = 1);
/// Rebuilds a monster's halos: one for each element of some strength.
void show_monster_halos(const Node& holder, const std::array<int, element_count>& life);

}  // namespace yunxu
