// The rules of expeditions: what an away pet gathers, and the draws of the exploration map.
#pragma once

#include "data/records/pets.h"

namespace yunxu::expeditions {

/// The longest expedition that counts, in minutes, at a small-world level.
int longest_minutes(int world_level);

/// Rolls what the pet gathered since its last settlement: one roll for every started six minutes. The
/// settlement moves on by the six-minute spans it rolled for, so a pet gains the same however often it is
/// settled. False when the entry cannot be read, which leaves it as it was.
bool settle(Expedition& expedition, const db_pet_vo& pet, int world_level);

/// Settles the pet's stored expedition and stores it back, queuing the row only when its gains changed.
/// None when the pet has no expedition, or it cannot be read.
std::optional<Expedition> settle_stored(const db_pet_vo& pet, int world_level);

/// Ends the pet's expedition: its gains go into the material bag and it comes home. Gives the gains.
OrderedMap<std::string, int> bring_home(const PetPtr& pet, int world_level);

/// The expedition stamina, current and most; a stored pair of another form reads as 100 of 100.
std::pair<int, int> stamina();
/// What one try of the map costs.
inline constexpr int stamina_per_try = 20;

/// One reward of a map: an entry "name count p/q kind" and the amount drawn.
struct MapReward {
  std::string name;
  int amount = 0;
  int kind = 0;
};
/// Tries a map of the table: pays the stamina, draws one of its rewards and grants it. None, and nothing
/// paid, when the stamina does not suffice or the map is unknown.
std::optional<MapReward> explore(const std::string& map);

}  // namespace yunxu::expeditions
