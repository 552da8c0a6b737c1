/*
 * Walks through a text once and hands opening tags, closing tags and single bytes to callbacks.
 * Stripping keeps only the bytes, while styling turns the tags into font tags and escapes the
 * bytes. Since both share the scanner, they agree on what counts as a tag.
 */
#include "platform/widgets/rich_text.h"

namespace yunxu {
namespace {

constexpr std::string_view opening = "<color=";
constexpr std::string_view closing = "</color>";

/// The colour name of the opening tag that starts the text; empty when it starts with something else.
std::string_view color_at(std::string_view text) {
  if (!text.starts_with(opening)) return {};
  // In `<color=red>` the first character outside the set is the `>` at 10, which leaves `red` from
  // 7 to 9. Capitals beyond F are not in the set, so `<color=Red>` is no tag, and neither is one
  // with an empty name.
  const auto end = text.find_first_not_of("#abcdefghijklmnopqrstuvwxyzABCDEF0123456789", opening.size());
  if (end == text.npos || text[end] != '>') return {};
  return text.substr(opening.size(), end - opening.size());
}

template <class Open, class Close, class Letter>
void scan(std::string_view text, Open open, Close close, Letter letter) {
  int depth = 0;
  while (!text.empty()) {
    if (const auto color = color_at(text); !color.empty()) {
      ++depth;
      open(color);
      text.remove_prefix(opening.size() + color.size() + 1);
    } else if (depth > 0 && text.starts_with(closing)) {
      // A closing tag counts only while a colour is open; a stray one is passed on as letters.
      --depth;
      close();
      text.remove_prefix(closing.size());
    } else {
      letter(text.front());
      text.remove_prefix(1);
    }
  }
}

}  // namespace

std::string strip_color_tags(std::string_view text) {
  std::string plain;
  scan(
      text, [](std::string_view) {}, [] {}, [&](char c) { plain += c; });
  return plain;
}

std::string to_styled_text(std::string_view text, const std::function<std::string(std::string_view)>& shade) {
  std::string markup;
  // Starting with a blank makes a blank at the very start a fixed one. Tags do not touch this, so
  // blanks on either side of a tag still count as neighbours.
  char previous = ' ';
  const auto letter = [&](char c) {
    switch (c) {
      case '<':
        markup += "&lt;";
        break;
      case '>':
        markup += "&gt;";
        break;
      case '&':
        markup += "&amp;";
        break;
      case '\n':
        markup += "<br>";
        break;
      // Markup swallows a blank that follows another or starts a line.
      case ' ':
        markup += previous == ' ' || previous == '\n' ? "&nbsp;" : " ";
        break;
      default:
        markup += c;
    }
    previous = c;
  };
  scan(
      text, [&](std::string_view color) { markup += "<font color=\"" + shade(color) + "\">"; },
      [&] { markup += "</font>"; }, letter);
  return markup;
}

}  // namespace yunxu
