// Arithmetic whose overflow is defined. Game code names the behaviour it wants instead of relying on a cast.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace yunxu {

using std::int64_t;

/// The low 32 bits of a value, as two's complement.
constexpr int wrap32(int64_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }

template <std::signed_integral T>
constexpr T wrapping_add(T a, T b) {
  T sum{};
  __builtin_add_overflow(a, b, &sum);
  return sum;
}

template <std::signed_integral T>
constexpr T wrapping_mul(T a, T b) {
  T product{};
  __builtin_mul_overflow(a, b, &product);
  return product;
}

/// The nearest value that T can hold.
template <std::signed_integral T, std::integral From>
constexpr T saturate(From value) {
  if (std::cmp_greater(value, std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  if (std::cmp_less(value, std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  return static_cast<T>(value);
}

/// Truncates toward zero, then saturates. Not-a-number gives 0.
template <std::signed_integral T, std::floating_point From>
constexpr T truncate(From value) {
  constexpr From lowest = static_cast<From>(std::numeric_limits<T>::min());
  if (value != value) return 0;
  if (value >= -lowest) return std::numeric_limits<T>::max();
  if (value <= lowest) return std::numeric_limits<T>::min();
  return static_cast<T>(value);
}

template <std::signed_integral T>
constexpr T saturating_add(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T saturating_mul(T a, T b) {
  T product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T saturating_abs(T value) {
  return value < 0 ? saturating_mul<T>(value, -1) : value;
}

/// value × numerator / denominator, exact in between, truncated toward zero and saturated. A denominator of 0
/// gives 0.
constexpr int64_t scale(int64_t value, int64_t numerator, int64_t denominator) {
  if (denominator == 0) return 0;
  using Limits = std::numeric_limits<int64_t>;
  const auto exact = static_cast<__int128_t>(value) * numerator / denominator;
  return exact > Limits::max()   ? Limits::max()
         : exact < Limits::min() ? Limits::min()
                                 : static_cast<int64_t>(exact);
}

/// The number of elements, as the `int` that the game counts in.
template <class Collection>
constexpr int count_of(const Collection& collection) {
  return saturate<int>(collection.size());
}

}  // namespace yunxu
