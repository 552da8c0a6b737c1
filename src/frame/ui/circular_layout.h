#pragma once

#include "platform/scene/component.h"

namespace yunxu {

/// Places its node's children on a circle, every frame. The template may give `radius`, `startAngle`,
/// `axisX`, `axisY` and `autoAdjustRadius` with `childWidth` and `childHeight`.
class CircularLayout : public Component {
 public:
  void ResetLayout();

  float radius = 2;
  float startAngle = 0;  ///< Degrees.
  Vec2 axis{1, 0};       ///< Stretches the circle.
  bool autoAdjustRadius = false;
  Vec2 childSize{1, 1};

 protected:
  void on_attach() override;
  void on_frame() override { ResetLayout(); }
};

}  // namespace yunxu
