#pragma once

#include "platform/scene/component.h"

namespace yunxu {

/// Drives a `Particles` item: drops leave its top edge, fall, and end at their lifetime or outside the item.
class ParticleSystem : public Component {
 public:
  struct Settings {
    float start_speed = 5;  ///< In tens of canvas units a second.
    float start_lifetime = 5;
    float start_size = 1;
    float gravity_modifier = 0;
    float emission_rate = 10;  ///< Particles a second.
    float cone_angle = 0;      ///< The widest angle from straight down, in degrees.
  };
  struct Particle {
    Vec2 position;  ///< From the item's top left corner, y down.
    Vec2 velocity;
    float seconds_left;
  };

  const std::vector<Particle>& particles() const { return particles_; }

  Settings settings;

 protected:
  void on_frame() override;
  void on_disable() override { particles_.clear(); }

 private:
  std::vector<Particle> particles_;
  float owed_ = 0;
};

}  // namespace yunxu
