// How amounts and durations are written on screen.
#pragma once

#include "platform/core/text.h"

namespace yunxu {

/// An amount with 万 from 10 000 and 亿 from 100 000 000, to at most `decimalPlaces` decimals. Zero is the
/// empty text.
std::string FormatNumberToChineseUnit(int64_t number, int decimalPlaces = 2);

/// HH:MM:SS with the hours not wrapped. Unless `type` is 1, a day or more is written as whole days: "01天".
std::string ConvertSecondsToHHMMSS(int seconds, int type = 1);

}  // namespace yunxu
