#pragma once

#include <string>

#include "platform/core/numbers.h"
#include "platform/core/ordered_map.h"

namespace yunxu {

/// Amounts by the name of a currency or a material. A negative amount costs its magnitude.
using Costs = OrderedMap<std::string, int64_t>;

/// Takes every cost from the wallet and the material bag, or nothing at all, and says which.
[[nodiscard]] bool pay(const Costs& costs);

}  // namespace yunxu
