// The loot of a kill and of offline time, rolled on the drop lines of a map.
#pragma once

#include "data/records/fighter.h"
#include "data/records/item.h"
#include "data/records/map.h"

namespace yunxu::ConfigBattle {

/// How a line's chance is read.
namespace DropState {
/// The main drops: the chance rises by the hero's 装备爆率, to at most one in ten.
inline constexpr int main_drops = 1;
/// Independent drops: the chance as written.
inline constexpr int independent = 2;
}  // namespace DropState

/// `number` rolls for a killed monster on its map's main and independent drops, twice when 鞭尸 succeeds.
/// Gives the loot log, or none when no map has the monster's `map_index`.
std::optional<Texts> LoadSetting(const crtMaxHeroVO& monster, int number);
/// `number` rolls of offline time on the main drops of the home map. No supreme chest is given.
Texts Offline(int number);
/// `number` rolls on a map's independent drops, joined by '&'.
void Independent_Drop(std::string_view text, int number, bool isSuperlative, const user_map_vo& map);
/// Resolves one drop line: a material is granted; equipment is kept in the bag, sold by the auto-sale
/// option or thrown away when the bag is full. Each outcome is logged in `Calculations`.
void CalculationBag(std::string_view line, bool boss, int state, bool isSuperlative, const user_map_vo* map);
/// The chance test of a line: whether it hits, and the item's name when it does.
std::optional<std::string> Obtain_ProfitList(std::string_view line, int state);
/// Counts the novice-guide task of a dropped material.
void ObtainEquipmentTasks(const Bag_Base_VO& item);

/// The loot log of the latest roll.
const Texts& Calculations();
/// Forgets the drop lines kept for each map.
void Instance();

}  // namespace yunxu::ConfigBattle
