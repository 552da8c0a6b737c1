#pragma once

#include "frame/ui/base_mono.h"
#include "platform/motion/rigid_body.h"

namespace yunxu {

/// Carries its node to the right on its rigid body, and back to the start once it is past the end.
class buoy_move : public Base_Mono {
 public:
  /// Sets the bounds, draws a new speed from 200 to 499 and starts again from the left bound.
  void Move(float min, float max);
  /// Stops.
  void Gather();

  float AttackSpeed = 300;
  float X_min = 100;
  float X_max = 800;

 protected:
  void on_create() override;
  void on_frame() override;

 private:
  void set_speed(float speed);

  Ref<RigidBody> rb;
};

}  // namespace yunxu
