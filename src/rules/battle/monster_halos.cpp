/*
 * Shows a halo for each element a monster is strong in, or its own ring when there are none.
 */
#include "rules/battle/monster_halos.h"

#include "frame/widgets/halo_ring.h"
#include "platform/widgets/widgets.h"

namespace yunxu {

std::string own_ring_path(const std::string& monster) { return "monster_ring/" + monster; }

void show_monster_halos(const Node& appearance, const crtMaxHeroVO& monster) {
  if (!appearance) return;
  // Stays false when the platform node is missing too, so such a monster also shows its own ring.
  bool strong = false;
  if (const Node holder = appearance.find("tianming_Platform")) {
    holder.destroy_children();
    for (int element = 0; element < element_count; ++element) {
      if (monster.life[element] <= 0) continue;
      Prefab(halo_path(element)).instantiate(holder).set_size(holder.size());
      strong = true;
    }
  }
  const Image own_ring(appearance.find("own_ring"));
  // Set both ways, so that a ring hidden by an earlier call comes back when it is needed.
  own_ring.set_active(!strong);
  if (!strong) own_ring.set_sprite(Resources::sprite(own_ring_path(monster.show_name)));
}

}  // namespace yunxu
