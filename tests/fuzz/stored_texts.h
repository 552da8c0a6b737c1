// The readers of stored texts, fed arbitrary bytes: each gives an error or a value, never a crash, and what
// it read writes back to a text that reads as the same values. The fuzzer and the corpus test share this
// code.
#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace yunxu::fuzz {

/// A reader that broke its promise: it threw something other than a ParseError, or what it wrote back does
/// not read as what it had read.
struct Fault : std::logic_error {
  using std::logic_error::logic_error;
};

/// One reader. A record's input holds its columns' texts in the record's order, separated by
/// `column_separator`.
struct Reader {
  std::string_view name;
  std::function<void(std::string_view input)> feed;
};

inline constexpr char column_separator = '\x1f';

/// Every reader, in a fixed order.
const std::vector<Reader>& readers();

/// Gives the item and skill tables the few rows that the corpus names. Call it once, before feeding.
void prepare();

/// Feeds the input to the reader that its first byte picks. Throws Fault, and anything a reader throws that
/// is not a ParseError.
void feed(std::string_view input);

/// Feeds a text to one reader, by name.
void feed(std::string_view reader, std::string_view input);

}  // namespace yunxu::fuzz
