// How long ago a stored time was, which every timed thing measures.
#pragma once

#include "platform/core/date_time.h"

namespace yunxu {

/// The units of an elapsed time.
enum class Elapsed { minutes = 1, seconds, hours, days };

namespace Battle_Tool {

/// The whole time from `since` up to the later of the server's time and the device's; never negative.
int64_t SettlementTransport(DateTime since, Elapsed unit);
/// The same from a stored date text. An empty text, or one that is no date, gives −1: no time is stored.
/// Any other type than the four units gives 0.
int64_t SettlementTransport(std::string_view time, int type);
/// The whole time from `time2` to `time`, by the same rules.
int64_t SettlementTransport(std::string_view time, std::string_view time2, int type);

}  // namespace Battle_Tool
}  // namespace yunxu
