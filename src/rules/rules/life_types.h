#pragma once

#include "platform/core/ordered_map.h"

namespace yunxu::Battle_Tool {

/// Recounts the elements of the hero's destiny platform: element value to how often it stands there.
void Init_Life_type();
/// Recounts them and gives the count.
const OrderedMap<int, int>& Get_Life_Type();

}  // namespace yunxu::Battle_Tool
