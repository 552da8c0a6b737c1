#pragma once

#include "data/records/base_vo.h"

namespace yunxu {

/// Item gains on their way to the material bag. A grant parks its gain and applies it in the same call, so
/// the table is empty between grants.
class Obtain_Int {
 public:
  /// Parks a gain under the first free key from `key` upward, and gives that key.
  static int Add(int key, const std::string& name, int amount);
  /// Takes the gain parked under a key out: one entry, or none when the key is free.
  static std::vector<NamedCount> Get(int key);

 private:
  static inline OrderedMap<int, NamedCount> pending;
};

}  // namespace yunxu
