// The rules of hatching, feeding and sending out pets.
#pragma once

#include "data/records/pets.h"

namespace yunxu::pets {

/// How many pets the player may hold, and have away at once, at a small-world level.
int pet_limit(int world_level);
int expedition_slots(int world_level);
/// The level that a new pet's values are rolled for.
int hatch_level(int world_level);
/// The small world's level; 0 while it is closed.
int world_level();

/// The pet template that hatches from an egg; none when the content has none.
const db_pet_vo* template_of_egg(std::string_view egg);

/// The egg being hatched: its stored entry, "pet name,start time". An entry of a pet that the content no
/// longer has does not count.
struct Hatching {
  std::string entry;
  std::string pet_name;
  std::string started;
};
std::optional<Hatching> hatching();
/// Seconds until it may be taken out; below 0 once it may. None when nothing hatches, or when the content no
/// longer has its pet.
std::optional<int64_t> hatching_left();

enum class HatchStart { started, full, busy, no_egg, no_template };
/// Pays one egg from the material bag and starts hatching it, unless the limit is reached, an egg is hatching
/// already, the bag has none of it, or no pet hatches from it.
HatchStart start_hatching(const std::string& egg);
/// Takes the hatched pet out, if one is due, and counts it. Gives the new pet; null when none was due.
PetPtr receive_pet();

/// Adds a feeding's experience: at most one level up. True when it rose.
bool feed(db_pet_vo& pet);
/// What the next level needs.
int exp_needed(const db_pet_vo& pet);

/// Makes a pet guard the farm, in place of any other. One that was away leaves its expedition.
void guard(const PetPtr& pet);
/// Sends a pet out: its expedition starts over now. False, and nothing changes, when every slot is taken.
bool send_away(const PetPtr& pet);
/// Lets a pet go, and ends its expedition.
void release(const PetPtr& pet);

/// The pet of an owned identity; null when it is gone.
PetPtr pet_with(const std::string& identity);

}  // namespace yunxu::pets
