// The reward string: a name, a count and a type joined by '*'. "0" is no reward.
#pragma once

#include "platform/core/text.h"

namespace yunxu {

/// The types of a reward string.
enum class RewardType { buff = 1, item, pearls, demon_pills, hero_skin, spirit_energy };

struct RewardString {
  /// The reward of a text; none for "0" or a text that is not of this form.
  static std::optional<RewardString> read(std::string_view text);
  std::string text() const;

  std::string name;
  int count = 0;
  int type = 0;  ///< RewardType; any other type grants nothing.
};

}  // namespace yunxu
