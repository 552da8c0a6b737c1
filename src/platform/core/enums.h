// Enumerations whose member names are data: they are shown to the player and stored in tables.
#pragma once

#include "platform/core/text.h"

/// Declares `enum class Name` with its members' names available to enum_name, parse_enum and fmt.
#define YUNXU_ENUM(Name, ...)            \
  enum class Name : int { __VA_ARGS__ }; \
  constexpr const char* member_list(Name) { return #__VA_ARGS__; }

namespace yunxu {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  member_list(value);
};

namespace detail {

using EnumMembers = std::vector<std::pair<int, std::string>>;
EnumMembers read_member_list(std::string_view list);

template <NamedEnum E>
const EnumMembers& members_of() {
  static const EnumMembers members = read_member_list(member_list(E{}));
  return members;
}

}  // namespace detail

template <class E>
requires std::is_enum_v<E>
constexpr int to_int(E value) { return static_cast<int>(value); }

/// The member's name, or its number when no member has that value.
template <NamedEnum E>
std::string enum_name(E value) {
  for (const auto& [number, name] : detail::members_of<E>()) {
    if (number == to_int(value)) return name;
  }
  return std::to_string(to_int(value));
}

/// The member of that name.
template <NamedEnum E>
std::optional<E> enum_named(std::string_view text) {
  for (const auto& [number, name] : detail::members_of<E>()) {
    if (name == text) return static_cast<E>(number);
  }
  return std::nullopt;
}

/// A member given by its name or by a number. Throws ParseError.
template <NamedEnum E>
E parse_enum(std::string_view text) {
  const auto named = enum_named<E>(text);
  return named ? *named : static_cast<E>(parse<int>(text));
}

/// Every member, in the order declared.
template <NamedEnum E>
std::vector<E> enum_values() {
  std::vector<E> values;
  for (const auto& member : detail::members_of<E>()) values.push_back(static_cast<E>(member.first));
  return values;
}

}  // namespace yunxu

template <yunxu::NamedEnum E>
struct fmt::formatter<E> {
  constexpr auto parse(format_parse_context& context) { return context.begin(); }
  auto format(E value, format_context& context) const {
    return fmt::format_to(context.out(), "{}", yunxu::enum_name(value));
  }
};
