#pragma once

#include "data/records/account.h"

namespace yunxu {

/// Whole seconds from `now` until the zone opens; 0 once it is open.
int64_t seconds_until_open(const DateTime& now, const DateTime& opentime);
/// The zone button's text while it counts down, and once it is open.
std::string countdown_text(const db_base_par& zone, int64_t seconds);
std::string opening_text(const db_base_par& zone);

}  // namespace yunxu
