/*
 * Picks the unit text for a code by trying three tables in turn: percent ranges, the one interval
 * code, then the hour codes. The tables share no code, so the order of the tests does not change a
 * result. A code in none of them gets an empty text.
 */
#include "rules/rules/attribute_units.h"

#include <algorithm>
#include <array>
#include <utility>

namespace yunxu::tool_Categoryt {
namespace {

/// Inclusive ranges of the codes counted in percent.
constexpr std::array<std::pair<int, int>, 14> percent_codes{{{18, 20},
                                                             {24, 29},
                                                             {100, 113},
                                                             {115, 115},
                                                             {206, 207},
                                                             {305, 305},
                                                             {401, 401},
                                                             {407, 409},
                                                             {411, 411},
                                                             {501, 507},
                                                             {509, 513},
                                                             {516, 518},
                                                             {520, 520},
                                                             {522, 522}}};
constexpr int search_interval = 116;
constexpr std::array hour_codes{521, 523};

}  // namespace

std::string Obtain_unit(int index) {
  // Both ends of a range count, and the gaps matter: 113 and 115 give "%", while 114 lies between
  // two ranges and ends with no unit.
  if (std::ranges::any_of(percent_codes, [index](const auto& range) {
        return index >= range.first && index <= range.second;
      }))
    return "%";
  if (index == search_interval) return "/10s";
  // 521 and 523 stand on either side of the percent code 522, so these codes cannot be written as
  // one range.
  if (std::ranges::find(hour_codes, index) != hour_codes.end()) return "h";
  return "";
}

}  // namespace yunxu::tool_Categoryt
