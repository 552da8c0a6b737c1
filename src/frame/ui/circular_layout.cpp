/*
 * Spreads a node's children evenly around an ellipse, with settings read from the node when the
 * component is attached.
 */
#include "frame/ui/circular_layout.h"

#include <cmath>

namespace yunxu {

YUNXU_COMPONENT(CircularLayout);

void CircularLayout::on_attach() {
  const auto read = [this](const char* name, float& field) {
    // A property that is not a number leaves the field's default in place.
    if (std::holds_alternative<double>(node().get(name))) field = static_cast<float>(node().number(name));
  };
  read("radius", radius);
  read("startAngle", startAngle);
  read("axisX", axis.x);
  read("axisY", axis.y);
  read("childWidth", childSize.x);
  read("childHeight", childSize.y);
  autoAdjustRadius = node().flag("autoAdjustRadius");
}

void CircularLayout::ResetLayout() {
  constexpr float full_turn = 6.2831855f;
  const auto count = static_cast<float>(node().child_count());
  if (count == 0) return;
  // Makes the circumference equal to the children's larger sides laid end to end: 8 children of
  // size 1 give 8 / 6.283, about 1.27.
  if (autoAdjustRadius) radius = std::max(childSize.x, childSize.y) * count / full_turn;
  float place = 0;
  for (const Node& child : node().children()) {
    // Four children from startAngle 0 stand at 0, 90, 180 and 270 degrees.
    const float angle = (360 / count * place++ + startAngle) * radians_per_degree;
    child.set_local_position({radius * std::cos(angle) * axis.x, radius * std::sin(angle) * axis.y});
  }
}

}  // namespace yunxu
