/*
 * Parses one drop line strictly by single spaces: "X 3/100 X" gives chance 3 and out_of 100, while
 * a doubled space makes a fourth field and gives none.
 */
#include "rules/rules/drop_line.h"

namespace yunxu {

std::optional<DropLine> DropLine::read(std::string_view text) {
  constexpr std::size_t field_count = 3;
  const Texts fields = split(text, ' ');
  if (fields.size() != field_count) return std::nullopt;
  const Texts chance = split(fields[1], '/');
  if (chance.size() < 2) return std::nullopt;
  const auto a = try_parse<int>(chance[0]);
  const auto b = try_parse<int>(chance[1]);
  if (!a || !b) return std::nullopt;
  return DropLine{fields[0], *a, *b, fields[2]};
}

}  // namespace yunxu
