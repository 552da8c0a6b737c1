#pragma once

#include <functional>

#include "platform/core/numbers.h"

namespace yunxu {

/// The one source of the game's draws. A seed gives the same draws on every platform.
class Random {
 public:
  /// Uniform from `low` up to but not including `high`; `low` when the range is empty.
  static int range(int low, int high) { return static_cast<int>(range64(low, high)); }
  static int64_t range64(int64_t low, int64_t high);

  /// A uniformly drawn element. Throws when there is none.
  template <class List>
  static auto& pick(List& list) {
    return list.at(range(0, count_of(list)));
  }

  static void seed(std::uint64_t value);
  /// Answers every draw (given its range) in place of the generator, until replaced by an empty function.
  static void replace(std::function<int64_t(int64_t low, int64_t high)> source);
};

}  // namespace yunxu
