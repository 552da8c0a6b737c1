// The fighters' titles on the battle field, which make way for one another.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace yunxu {

/// A title on the field: where its left edge would stand over its fighter, and how wide it is.
struct TitleSpan {
  float left = 0;
  float width = 0;
};

/// Where the titles stand, in the order given: each as near its fighter as the others let it, at least `gap`
/// apart and within `low` to `high`. Titles that would touch move as one run, whose left edge is the mean of
/// where each would have it, so that the sum of the squares of their moves is least.
std::vector<float> spread_titles(const std::vector<TitleSpan>& wanted, float low, float high, float gap);

/// On the battle field: every frame, moves the titles of the fighters standing on it apart, as far as
/// `spread_titles` says, through each title's `shift`.
class FighterTitles : public Component {
 public:
  /// Space kept between two titles, and between a title and the side of the field.
  static constexpr float gap = 12;
  static constexpr float edge = 8;

 protected:
  void on_frame() override;
};

}  // namespace yunxu
