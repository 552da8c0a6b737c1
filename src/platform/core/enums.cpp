/*
 * Turns the text of an enum's member list into pairs of number and name.
 */
#include "platform/core/enums.h"

namespace yunxu::detail {

EnumMembers read_member_list(std::string_view list) {
  EnumMembers members;
  int next = 0;
  for (const auto& member : split(list, ',')) {
    const Texts sides = split(member, '=');
    if (trim(sides[0]).empty()) continue;
    // An explicit value restarts the count: "a, b = 5, c" gives 0, 5 and 6.
    if (sides.size() > 1) next = parse<int>(sides[1]);
    members.emplace_back(next++, trim(sides[0]));
  }
  return members;
}

}  // namespace yunxu::detail
