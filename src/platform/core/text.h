// Splitting, joining and parsing: the one toolkit behind every packed text of the game.
#pragma once

#include <fmt/core.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/numbers.h"

namespace yunxu {

using Texts = std::vector<std::string>;

/// A text that does not have the form its reader expects.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The ordinary text form: integers in decimal, floats in the shortest form that reads back, enumerations by
/// name.
template <class T>
std::string to_text(const T& value) {
  return fmt::format("{}", value);
}

/// Every piece between separators, empty ones too: "" gives one empty piece.
Texts split(std::string_view text, char separator);
/// The pieces that are not empty.
Texts split_nonempty(std::string_view text, char separator);
/// The pieces of a text that must have at least `count` of them. Throws ParseError.
Texts split_fields(std::string_view text, char separator, int count);

/// The elements' texts, with the separator between them.
template <class Range, class Format>
std::string join(const Range& elements, std::string_view separator, Format format) {
  std::string text;
  bool first = true;
  for (const auto& element : elements) {
    if (!std::exchange(first, false)) text += separator;
    text += format(element);
  }
  return text;
}

template <class Range>
std::string join(const Range& elements, std::string_view separator) {
  return join(elements, separator, [](const auto& element) { return to_text(element); });
}

/// The elements' texts, each followed by the terminator.
template <class Range, class... Format>
std::string join_terminated(const Range& elements, std::string_view terminator, Format... format) {
  return elements.empty() ? std::string() : join(elements, terminator, format...).append(terminator);
}

/// Reads an int, int64_t, float, double or DateTime. Blanks around it are allowed.
template <class T>
std::optional<T> try_parse(std::string_view text);

/// As try_parse, but throws ParseError.
template <class T>
T parse(std::string_view text) {
  if constexpr (std::same_as<T, std::string>) {
    return std::string(text);
  } else {
    if (const auto value = try_parse<T>(text)) return *value;
    throw ParseError(fmt::format("cannot read \"{}\"", text));
  }
}

/// Parses every piece that is not empty. Throws ParseError.
template <class T>
std::vector<T> parse_list(std::string_view text, char separator) {
  std::vector<T> values;
  for (const auto& piece : split_nonempty(text, separator)) values.push_back(parse<T>(piece));
  return values;
}

inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string_view trim(std::string_view text);

/// The characters of a UTF-8 text.
Texts characters(std::string_view text);
/// The length in 16-bit units, in which the game's length limits are given.
int utf16_length(std::string_view text);

}  // namespace yunxu
