// The halo ring that stands behind the hero on every screen that shows the destiny platform.
#pragma once

#include <optional>

#include "data/records/hero.h"
#include "platform/scene/node.h"

namespace yunxu {

/// The halo of an element (an index into the five elements).
std::string halo_path(int element);

/// One halo for each place of the platform, turned 15° further each, and the more opaque the more often its
/// element stands on the platform.
class HaloRing {
 public:
  HaloRing() = default;
  explicit HaloRing(Node container) : container_(std::move(container)) {}

  /// Draws the platform unless it is the one drawn last.
  void show(const DestinyPlatform& platform);
  /// Draws it whatever was drawn before.
  void draw(const DestinyPlatform& platform);
  bool drawn(const DestinyPlatform& platform) const { return drawn_ == platform; }

  /// The halos' size, as a share of the container's.
  float scaling = 1;

 private:
  Node container_;
  std::optional<DestinyPlatform> drawn_;
};

}  // namespace yunxu
