// The monsters of a battle, made from the rows of the monster table.
#pragma once

#include "data/records/fighter.h"
#include "data/records/map.h"

namespace yunxu::Battle_Tool {

/// The element bonus in percent for a count of one element (0 to 6); 0 beyond the table.
int battle_life_bonus(int life_type);

/// A new monster of a template for a map: its element strength, its rank (normal, elite or boss, drawn 90 %,
/// 9 % and 1 %) and what that multiplies, the rules of the map's kind, and one random state. `isBoss` marks
/// the last monster of a wave; a `trial_storey` of 0 or more makes a tower monster of that floor, whose
/// values follow the floor alone.
crtMaxHeroVO crate_monster(const crtMaxHeroVO& crt, const user_map_vo& map, bool isBoss, int trial_storey);

}  // namespace yunxu::Battle_Tool
