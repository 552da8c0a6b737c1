/*
 * Rebuilds the halo rings under a holder from a hero's platform or a monster's elements, clearing
 * the old ones first so that repeated calls do not pile up.
 */
#include "rules/battle/halo_ring.h"

#include "frame/ui/base_mono.h"

namespace yunxu {
namespace {

constexpr float degrees_per_slot = 15;
constexpr float alpha_per_slot = 0.2f;

Node make_halo(const Node& holder, int element) {
  return Prefab(fmt::format("Prefabs/halo/halo_{}", element + 1)).instantiate(holder);
}

void clear(const Node& holder) {
  // Runs backwards, so that removing a child does not shift the ones still to be visited.
  for (int i = holder.child_count() - 1; i >= 0; --i) holder.child(i).destroy();
}

}  // namespace

void show_halos(const Node& holder, const DestinyPlatform& platform, float scaling) {
  if (!holder) return;
  clear(holder);
  std::array<int, element_count> counts{};
  // Counted in full before any halo is made, because opacity needs the total: three slots of one
  // element give each of their halos 0.6.
  for (const int element : platform) {
    if (element >= 0 && element < element_count) ++counts[element];
  }
  const Vec2 size = holder.size() * scaling;
  for (int i = 0; i < count_of(platform); ++i) {
    const int element = platform[i];
    // A slot without a valid element is skipped, but the later slots keep their own angles.
    if (element < 0 || element >= element_count) continue;
    const Node halo = make_halo(holder, element);
    halo.set_rotation(degrees_per_slot * static_cast<float>(i));
    halo.set_size(size);
    halo.set_alpha(alpha_per_slot * static_cast<float>(counts[element]));
  }
}

void show_monster_halos(const Node& holder, const std::array<int, element_count>& life) {
  if (!holder) return;
  clear(holder);
  for (int j = 0; j < element_count; ++j) {
    if (life[j] > 0) make_halo(holder, j).set_size(holder.size());
  }
}

}  // namespace yunxu
