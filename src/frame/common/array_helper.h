// Searching and ordering of lists. A key or a test may be any callable, a member pointer too.
#pragma once

#include <algorithm>
#include <functional>

#include "platform/core/text.h"

namespace yunxu::ArrayHelper {

/// The first element that passes the test, or null.
template <class List, class Test>
auto Find(List& array, Test handler) {
  const auto found = std::ranges::find_if(array, handler);
  return found == std::end(array) ? nullptr : &*found;
}

/// The first element whose key equals the value, or null: `FindBy(maps, &user_map_vo::map_name, name)`.
template <class List, class Key, class Value>
auto FindBy(List& array, Key key, const Value& value) {
  return Find(array, [&](const auto& element) { return std::invoke(key, element) == value; });
}

template <class T, class Test>
std::vector<T> FindAll(const std::vector<T>& array, Test handler) {
  std::vector<T> found;
  for (const T& element : array) {
    if (std::invoke(handler, element)) found.push_back(element);
  }
  return found;
}

/// The first element with the smallest key, or null.
template <class List, class Key>
auto GetMin(List& array, Key handler) {
  return std::empty(array) ? nullptr : &*std::ranges::min_element(array, {}, handler);
}

/// The first element with the greatest key, or null.
template <class List, class Key>
auto GetMax(List& array, Key handler) {
  return std::empty(array) ? nullptr : &*std::ranges::max_element(array, {}, handler);
}

/// Sorts in place, greatest key first; equal keys keep their order.
template <class List, class Key>
List& OrderDescding(List& array, Key condition) {
  std::ranges::stable_sort(array, std::ranges::greater(), condition);
  return array;
}

/// Sorts in place, smallest key first; equal keys keep their order.
template <class List, class Key>
List& Ascending(List& array, Key condition) {
  std::ranges::stable_sort(array, std::ranges::less(), condition);
  return array;
}

/// The element after `crt`; the first one when `crt` is the last or absent.
template <class T>
T ObtainT(const std::vector<T>& array, const T& crt) {
  if (array.empty()) return T();
  const auto found = std::ranges::find(array, crt);
  return array.end() - found > 1 ? found[1] : array.front();
}

/// Whether the index is inside the list; `value` becomes the element, or the type's default.
template <class T>
bool SafeGet(const std::vector<T>& list, int index, T& value) {
  const bool inside = index >= 0 && index < count_of(list);
  value = inside ? list[index] : T();
  return inside;
}

/// The element at an index, or the type's default outside the list.
template <class T>
T SafeGet(const std::vector<T>& list, int index) {
  T value;
  SafeGet(list, index, value);
  return value;
}

template <class List, class Map>
auto Select(const List& array, Map handler) {
  std::vector<std::decay_t<std::invoke_result_t<Map, decltype(*std::begin(array))>>> mapped;
  for (const auto& element : array) mapped.push_back(std::invoke(handler, element));
  return mapped;
}

/// Another name for Select: it orders nothing.
template <class List, class Map>
auto Sort(const List& array, Map handler) {
  return Select(array, handler);
}

/// The elements' texts joined by single spaces; empty ones at the start leave no trace. There is no cipher.
template <class List>
std::string Data_Encryption(const List& str) {
  std::string text;
  for (const auto& element : str) text += (text.empty() ? "" : " ") + to_text(element);
  return text;
}

}  // namespace yunxu::ArrayHelper
