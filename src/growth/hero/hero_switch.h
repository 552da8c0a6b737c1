// Switching the hero to another class, each with its own destiny platform.
#pragma once

#include "data/records/hero.h"

namespace yunxu {

/// The classes that a running supreme card lends without owning them.
bool is_supreme_card_class(const std::string& class_name);

/// Makes an owned class current: the current platform is kept in the current class's entry, and the new
/// class's own platform (or a fresh draw, when it has none) is taken up. While the supreme card runs, its
/// classes can be taken without being owned; they are then added with the platform 0 1 2 3 4. Queues the
/// hero row. False, with nothing changed, for a class that cannot be taken.
bool switch_class(const std::string& class_name);

/// The text that describes a class: its kind of damage, and each attribute's base and growth.
std::string class_description(const db_hero_vo& row);

}  // namespace yunxu
