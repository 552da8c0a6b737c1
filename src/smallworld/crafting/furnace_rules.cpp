/*
 * Turns typed text into a count: digits_kept strips it to at most two digits, then times_of reads
 * them, so "a07b" gives 7.
 */
#include "smallworld/crafting/furnace_rules.h"

namespace yunxu::furnace_rules {

std::string digits_kept(std::string_view typed) {
  std::string digits;
  for (const char c : typed) {
    if (c >= '0' && c <= '9' && count_of(digits) < max_length) digits += c;
  }
  return digits;
}

int times_of(const std::string& digits) {
  const int times = try_parse<int>(digits).value_or(1);
  return times > 1 ? times : 1;
}

}  // namespace yunxu::furnace_rules
