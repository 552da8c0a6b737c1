/*
 * Emits, moves and draws short-lived streaks. Each frame on_frame adds the particles that are due,
 * advances them all, removes the spent ones and asks the item to repaint. ParticleItem::paint then
 * finds the ParticleSystem through the item's node and reads its list without changing it.
 */
#include "platform/motion/particle_system.h"

#include <QPainter>
#include <QRandomGenerator>

#include "platform/core/clock.h"
#include "platform/motion/internal/particle_item.h"
#include "platform/scene/internal/lifecycle.h"

namespace yunxu {
namespace {

constexpr std::size_t most_particles = 1000;
constexpr float speed_unit = 10;
constexpr float gravity = 981;

/// From 0 to 1. Decoration has a source of its own, so that it never shifts the game's draws.
float scatter() {
  // A default-constructed QRandomGenerator has a fixed seed, so the sequence is the same in each
  // run.
  static QRandomGenerator generator;
  return static_cast<float>(generator.generateDouble());
}

}  // namespace

YUNXU_COMPONENT(ParticleSystem);

void ParticleSystem::on_frame() {
  const Vec2 size = node().size();
  // The fraction carries over: with 1.5 owed, one particle leaves now and 0.5 waits for the next
  // frame.
  for (owed_ += settings.emission_rate * frame_seconds; owed_ >= 1; --owed_) {
    // Using continue still pays off the debt, so particles over the cap are skipped and do not
    // burst out later.
    if (particles_.size() == most_particles) continue;
    // Spreads evenly to both sides: a cone_angle of 30 and a draw of 0.75 give 15 degrees.
    const float angle = (2 * scatter() - 1) * settings.cone_angle * radians_per_degree;
    // The angle is measured from straight down and y grows downward, hence sine for x and cosine
    // for y.
    const Vec2 velocity = Vec2{std::sin(angle), std::cos(angle)} * (settings.start_speed * speed_unit);
    particles_.push_back({{scatter() * size.x, 0}, velocity, settings.start_lifetime});
  }
  for (Particle& particle : particles_) {
    particle.velocity.y += gravity * settings.gravity_modifier * frame_seconds;
    particle.position = particle.position + particle.velocity * frame_seconds;
    particle.seconds_left -= frame_seconds;
  }
  // The top edge is not tested, so a particle that rises above it lives on until its time runs
  // out.
  std::erase_if(particles_, [&](const Particle& particle) {
    return particle.seconds_left <= 0 || particle.position.y > size.y || particle.position.x < 0 ||
           particle.position.x > size.x;
  });
  if (auto* item = qobject_cast<ParticleItem*>(node().data()->item)) item->update();
}

void ParticleItem::paint(QPainter* painter) {
  NodeData* node = Lifecycle::get().node_of(this);
  const auto system = node ? node->handle().component<ParticleSystem>() : nullptr;
  if (!system) return;
  painter->setPen(color_);
  for (const auto& particle : system->particles()) {
    // The tail trails behind the motion. A particle at rest has a zero direction, so its tail
    // falls on its head.
    const Vec2 tail = particle.position - particle.velocity.normalized() * system->settings.start_size;
    painter->drawLine(QLineF(particle.position.x, particle.position.y, tail.x, tail.y));
  }
}

}  // namespace yunxu
