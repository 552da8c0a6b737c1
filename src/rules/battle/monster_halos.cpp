#include "rules/battle/monster_halos.h"

#include "frame/widgets/halo_ring.h"
#include "platform/scene/resources.h"

namespace yunxu {

void show_monster_halos(const Node& holder, const std::array<int, element_count>& life) {
  if (!holder) return;
  holder.destroy_children();
  for (int element = 0; element < element_count; ++element) {
    if (life[element] > 0) Prefab(halo_path(element)).instantiate(holder).set_size(holder.size());
  }
}

}  // namespace yunxu
