// What the worn equipment adds to the hero's totals.
#pragma once

#include "data/records/fighter.h"

namespace yunxu {

/// The items' values, strengthening and affixes, the whole-set bonuses of the ten main slots and the
/// bonuses of equipment sets.
void add_worn_equipment(crtMaxHeroVO& crt);

}  // namespace yunxu
