#pragma once

#include <variant>

#include "platform/core/text.h"

namespace yunxu {

/// A JSON value. Asking it for what it is not gives an empty answer.
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;
  using Value = std::variant<std::nullptr_t, bool, double, std::string, Array, Object>;

  Json() = default;
  template <class T>
  requires(!std::same_as<std::decay_t<T>, Json>) Json(T&& content) : value(std::forward<T>(content)) {}

  /// Reads an object or an array; an object's members come in the order of their names. Throws ParseError.
  static Json parse(std::string_view text);
  /// On one line.
  std::string dump() const;

  bool flag() const { return as<bool>(); }
  double number() const { return as<double>(); }
  std::string text() const { return as<std::string>(); }
  Array array() const { return as<Array>(); }
  Json operator[](std::string_view key) const;

  Value value;

 private:
  template <class T>
  T as() const {
    return std::holds_alternative<T>(value) ? std::get<T>(value) : T();
  }
};

}  // namespace yunxu
