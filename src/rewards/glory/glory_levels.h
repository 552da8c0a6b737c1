// The glory hall's table: the glory levels with what each adds, up to the level after the player's.
#pragma once

#include "data/records/glory.h"

namespace yunxu::glory {

/// The titles of the table's fifteen columns.
const Texts& Title_list();
/// The fifteen cells of a level: its name, the points it needs and its thirteen bonuses, each with its sign
/// and unit.
Texts CollectingInformation(const db_vip& row);
/// The levels that the hall lists for a player of glory level `reached`: from the first up to and including
/// the next level, or all of them when there is none.
std::vector<const db_vip*> shown_levels(int reached);
/// The line above the table.
std::string points_text();

}  // namespace yunxu::glory
