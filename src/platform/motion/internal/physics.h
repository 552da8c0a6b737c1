#pragma once

#include <box2d/box2d.h>

#include "platform/motion/rigid_body.h"

namespace yunxu {

/// The world that the active rigid bodies live in.
class Physics : private b2ContactListener {
 public:
  static Physics& get();

  void add(RigidBody& body);
  void remove(RigidBody& body);
  void step();

 private:
  Physics() { world_.SetContactListener(this); }
  void BeginContact(b2Contact* contact) override;

  b2World world_{b2Vec2_zero};
  std::vector<RigidBody*> bodies_;
  std::vector<std::pair<Node, Node>> touches_;
};

}  // namespace yunxu
