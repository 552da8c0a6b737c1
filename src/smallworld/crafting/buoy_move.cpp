/*
 * Turns a speed into a velocity along the node's rotation and leaves the travel to the rigid body,
 * so that each frame only has to test for the right bound.
 */
#include "smallworld/crafting/buoy_move.h"

#include <cmath>

#include "platform/core/random.h"

namespace yunxu {

YUNXU_COMPONENT(buoy_move);

namespace {

constexpr int slowest = 200;
constexpr int fastest = 500;

}  // namespace

void buoy_move::on_create() {
  rb = node().component<RigidBody>();
  set_speed(AttackSpeed);
}

void buoy_move::Move(float min, float max) {
  X_min = min;
  X_max = max;
  set_speed(static_cast<float>(Random::range(slowest, fastest)));
  node().set_position({X_min, node().position().y});
}

void buoy_move::Gather() { set_speed(0); }

void buoy_move::set_speed(float speed) {
  AttackSpeed = speed;
  const float turn = node().rotation() * radians_per_degree;
  // The rotation is converted from degrees; at 0 the cosine is 1 and the sine 0, which points the
  // velocity straight along x.
  if (rb) rb->set_velocity(Vec2{std::cos(turn), std::sin(turn)} * AttackSpeed);
}

void buoy_move::on_frame() {
  if (node().position().x > X_max) node().set_position({X_min, node().position().y});
}

}  // namespace yunxu
