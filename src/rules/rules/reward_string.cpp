/*
 * Converts between a reward and its text: "a*5*2" reads as name a, count 5, type 2.
 */
#include "rules/rules/reward_string.h"

namespace yunxu {

std::optional<RewardString> RewardString::read(std::string_view text) {
  constexpr std::size_t field_count = 3;
  const Texts fields = split(text, '*');
  // "0" has a single field and ends here; fields beyond the third are ignored.
  if (fields.size() < field_count) return std::nullopt;
  const auto count = try_parse<int>(fields[1]);
  const auto type = try_parse<int>(fields[2]);
  if (!count || !type) return std::nullopt;
  return RewardString{fields[0], *count, *type};
}

std::string RewardString::text() const { return fmt::format("{}*{}*{}", name, count, type); }

}  // namespace yunxu
