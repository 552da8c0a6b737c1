// The small world's info and its rise in level.
#pragma once

#include "data/records/small_world.h"

namespace yunxu::world {

/// The world's info text: what its level yields and allows, then what the next level costs, or that it is
/// the highest.
std::string info_text(const user_world_vo& world);

enum class Rise { raised, highest, too_poor };
/// Raises the world by one level, paying the level's costs from the wallet and the material bag, all or
/// nothing. The world row is queued.
Rise raise(user_world_vo& world);

}  // namespace yunxu::world
