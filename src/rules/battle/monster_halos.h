// The rings around a monster in battle: the halos of the elements it is strong in, or a ring of its own.
#pragma once

#include "data/records/fighter.h"
#include "platform/scene/node.h"

namespace yunxu {

/// The ring of a monster that is strong in no element, in the colours of its own picture.
std::string own_ring_path(const std::string& monster);

/// Rebuilds the rings of a monster under its `appearance`: one halo under "tianming_Platform" for each
/// element of some strength, or, when it has none, its own ring in "own_ring".
void show_monster_halos(const Node& appearance, const crtMaxHeroVO& monster);

}  // namespace yunxu
