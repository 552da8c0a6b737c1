/*
 * Cuts packed texts into pieces and reads numbers from them. The other two splitters build on
 * split, and utf16_length builds on characters. The pieces are copies, so they outlive the text
 * they came from.
 */
#include "platform/core/text.h"

#include <charconv>
#include <cmath>

namespace yunxu {

Texts split(std::string_view text, char separator) {
  Texts pieces;
  for (;;) {
    const auto end = text.find(separator);
    // When no separator is left, end is npos and substr takes the whole rest.
    pieces.emplace_back(text.substr(0, end));
    if (end == text.npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

Texts split_nonempty(std::string_view text, char separator) {
  Texts pieces = split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

Texts split_fields(std::string_view text, char separator, int count) {
  Texts fields = split(text, separator);
  if (count_of(fields) < count) throw ParseError(fmt::format("\"{}\" should have {} fields", text, count));
  return fields;
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

template <class T>
std::optional<T> try_parse(std::string_view text) {
  text = trim(text);
  // from_chars does not accept a leading plus, so one is dropped. "+-5" keeps its plus and is
  // therefore refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the text, so "12a" fails. So do values out of range, and the "inf" and
  // "nan" that from_chars reads as floats.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The template's body is visible only in this file, so another number type needs a line here to
// link.
template std::optional<int> try_parse(std::string_view);
template std::optional<int64_t> try_parse(std::string_view);
template std::optional<float> try_parse(std::string_view);
template std::optional<double> try_parse(std::string_view);

Texts characters(std::string_view text) {
  Texts result;
  for (const char byte : text) {
    // Bytes of the form 10xxxxxx continue a character, and other bytes begin one.
    const bool continues = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
    if (!continues || result.empty()) result.emplace_back();
    result.back() += byte;
  }
  return result;
}

int utf16_length(std::string_view text) {
  int length = 0;
  // Four bytes of UTF-8 hold a code point above U+FFFF, which takes a surrogate pair in UTF-16.
  for (const auto& character : characters(text)) length += character.size() == 4 ? 2 : 1;
  return length;
}

}  // namespace yunxu
