/*
 * Moves nodes through a Box2D world and reports when two of them begin to touch. Enabling a
 * RigidBody creates its b2Body and disabling it destroys that again, so body_ is null in between.
 * Each step copies node positions into the world, advances it by one frame, copies moving bodies
 * back to their nodes and then delivers the touches it gathered. Lengths are metres inside the
 * world and canvas units outside.
 */
#include "platform/core/clock.h"
#include "platform/motion/internal/physics.h"
#include "platform/scene/internal/lifecycle.h"

namespace yunxu {
namespace {

/// Box2D is tuned for things of about a metre.
constexpr float units_per_metre = 128;

b2Vec2 to_metres(Vec2 units) { return {units.x / units_per_metre, units.y / units_per_metre}; }
Vec2 to_units(b2Vec2 metres) { return {metres.x * units_per_metre, metres.y * units_per_metre}; }

}  // namespace

YUNXU_COMPONENT(RigidBody);

Vec2 RigidBody::velocity() const { return body_ ? to_units(body_->GetLinearVelocity()) : Vec2(); }

void RigidBody::set_velocity(Vec2 velocity) {
  // IsValid refuses infinite and not-a-number components, in which case the body keeps its
  // velocity.
  if (body_ && to_metres(velocity).IsValid()) body_->SetLinearVelocity(to_metres(velocity));
}

// With a mass of 2, an impulse of 100 adds 50 units a second. Without a body nothing changes,
// since set_velocity ignores the call.
void RigidBody::add_impulse(Vec2 impulse) { set_velocity(velocity() + impulse * (1 / mass_)); }

void RigidBody::on_enable() {
  // The mass is kept here because the fixture is given no density, so Box2D does not know it.
  if (const double mass = node().number("bodyMass"); mass > 0) mass_ = static_cast<float>(mass);
  Physics::get().add(*this);
}

void RigidBody::on_disable() { Physics::get().remove(*this); }

Physics& Physics::get() {
  static Physics physics;
  return physics;
}

void Physics::add(RigidBody& body) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position = to_metres(body.node().position());
  definition.linearDamping = static_cast<float>(body.node().number("bodyDrag"));
  definition.fixedRotation = true;
  definition.allowSleep = false;
  // BeginContact gets from a fixture back to its component through this pointer, so the component
  // must not move or die before remove.
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
  body.body_ = world_.CreateBody(&definition);

  b2CircleShape circle;
  circle.m_radius = static_cast<float>(body.node().number("bodyRadius")) / units_per_metre;
  b2FixtureDef trigger;
  trigger.shape = &circle;
  // A sensor reports contacts but does not push bodies apart.
  trigger.isSensor = true;
  body.body_->CreateFixture(&trigger);
  bodies_.push_back(&body);
}

void Physics::remove(RigidBody& body) {
  // Does nothing for a body that was not added, so removing twice does not destroy twice.
  if (std::erase(bodies_, &body) > 0) world_.DestroyBody(std::exchange(body.body_, nullptr));
}

// Called from within world_.Step, while the world is locked against adding and removing bodies, so
// it only takes notes. It stores nodes because a RigidBody may be gone by delivery.
void Physics::BeginContact(b2Contact* contact) {
  const auto node_of = [](b2Fixture* fixture) {
    return reinterpret_cast<RigidBody*>(fixture->GetBody()->GetUserData().pointer)->node();
  };
  touches_.emplace_back(node_of(contact->GetFixtureA()), node_of(contact->GetFixtureB()));
}

void Physics::step() {
  if (bodies_.empty()) return;
  for (RigidBody* body : bodies_) {
    const b2Vec2 position = to_metres(body->node().position());
    // Carries along a node that was moved from outside. Since 128 is a power of two, the unit
    // conversion adds no rounding that would look like a move.
    if (position != body->body_->GetPosition()) body->body_->SetTransform(position, 0);
  }
  world_.Step(frame_seconds, 1, 1);
  for (RigidBody* body : bodies_) {
    if (body->velocity() != Vec2()) body->node().set_position(to_units(body->body_->GetPosition()));
  }
  // Delivered after the step, when game code may add and remove bodies again.
  for (const auto& [a, b] : std::exchange(touches_, {})) {
    if (a.active() && b.active()) Lifecycle::get().trigger(*a.data(), b);
    // Asked again because the first handler may have deactivated either node.
    if (a.active() && b.active()) Lifecycle::get().trigger(*b.data(), a);
  }
}

}  // namespace yunxu
