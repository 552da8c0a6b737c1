/*
 * Configures a particle child once, when the component is created; nothing here runs per frame.
 */
#include "frame/ui/base_mono.h"
#include "platform/motion/particle_system.h"

namespace yunxu {

/// Makes rain of its child "Particle System".
class panl_particle : public Base_Mono {
  void on_create() override {
    const auto rainSystem = Find<ParticleSystem>("Particle System");
    // Find has already logged a missing child.
    if (!rainSystem) return;
    // Assigns the whole settings object, so fields not named here return to their defaults.
    rainSystem->settings = {.start_speed = 15,
                            .start_lifetime = 100,
                            .start_size = 10,
                            .gravity_modifier = 0.1f,
                            .emission_rate = 1000,
                            .cone_angle = 25};
  }
};
YUNXU_COMPONENT(panl_particle);

}  // namespace yunxu
