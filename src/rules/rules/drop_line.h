// A drop line: an item name, its chance a/b and the name again, joined by single spaces. A map's drop lines
// are joined by '&'.
#pragma once

#include "platform/core/text.h"

namespace yunxu {

struct DropLine {
  /// The line of a text; none unless it has three fields and a chance of two numbers.
  static std::optional<DropLine> read(std::string_view text);

  std::string name;
  int chance = 0;    ///< a: hits
  int out_of = 0;    ///< b: in so many
  std::string also;  ///< The name again; only the table checker reads it.
};

}  // namespace yunxu
