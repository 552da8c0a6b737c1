// The halos around a monster: one for each element it is strong in.
#pragma once

#include "data/records/hero.h"
#include "platform/scene/node.h"

namespace yunxu {

/// Rebuilds a monster's halos under `holder`: one for each element of some strength.
void show_monster_halos(const Node& holder, const std::array<int, element_count>& life);

}  // namespace yunxu
