/*
 * Rebuilds the ring of halos from a destiny platform and remembers that platform, so that show can
 * skip a repeat.
 */
#include "frame/widgets/halo_ring.h"

#include <algorithm>

#include "platform/scene/resources.h"

namespace yunxu {
namespace {

constexpr float degrees_per_place = 15;
constexpr float alpha_per_count = 0.2f;

}  // namespace

// Elements count from 0 but the prefabs from 1: element 0 loads halo_1.
std::string halo_path(int element) { return "Prefabs/halo/halo_" + to_text(element + 1); }

void HaloRing::show(const DestinyPlatform& platform) {
  if (!drawn(platform)) draw(platform);
}

void HaloRing::draw(const DestinyPlatform& platform) {
  drawn_ = platform;
  container_.destroy_children();
  // Read only while drawing, so a changed scaling needs draw, not show, if the platform is the
  // same.
  const Vec2 size = container_.size() * scaling;
  for (size_t place = 0; place < platform.size(); ++place) {
    // A stored platform may hold a value that names no element; it has no halo.
    if (platform[place] < 0 || platform[place] >= element_count) continue;
    const auto count = std::count(platform.begin(), platform.end(), platform[place]);
    const Node halo = Prefab(halo_path(platform[place])).instantiate(container_);
    // The angle follows the place, so a skipped place leaves its gap: place 2 is always at 30°. An
    // element standing three times gives each of its halos an alpha of 0.6.
    halo.set_rotation(degrees_per_place * static_cast<float>(place));
    halo.set_size(size);
    halo.set_alpha(alpha_per_count * static_cast<float>(count));
  }
}

}  // namespace yunxu
