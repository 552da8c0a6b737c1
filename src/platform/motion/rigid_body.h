#pragma once

#include "platform/scene/component.h"

class b2Body;

namespace yunxu {

/// Moves its node by impulses, without gravity, and is a round trigger: bodies pass through each other, and
/// both nodes' components hear on_trigger_enter. Setting the node's position carries the body along.
/// The template gives `bodyRadius`, and may give `bodyMass` (1) and `bodyDrag` (0).
class RigidBody : public Component {
 public:
  /// Canvas units a second.
  Vec2 velocity() const;
  void set_velocity(Vec2 velocity);
  /// Changes the velocity by impulse / mass.
  void add_impulse(Vec2 impulse);

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  friend class Physics;

  b2Body* body_ = nullptr;
  float mass_ = 1;
};

}  // namespace yunxu
