// The texts of the equipment card, from the item, what is worn and the set table.
#pragma once

#include "data/records/item.h"

namespace yunxu {

/// Where the item of a card is. Only worn items show the bonuses of the ten main slots.
enum class CardPlace { bag = 0, worn = 1, warehouse = 2 };

/// Quality, kind and required level, one a line.
std::string card_requirements(const Bag_Base_VO& item);
/// The base attributes with the strengthening bonus, then the affixes in their groups.
std::string card_attributes(const Bag_Base_VO& item);
/// The two bonuses of the ten main slots, as far as `worn` earns them; empty unless the item is worn and
/// strengthened or of the top quality.
std::string full_set_lines(const Bag_Base_VO& item, CardPlace place, const Items& worn);
/// The set's name, its worn pieces and its tiers; a 灵宝's own trait instead. Empty for an item of no set.
std::string set_text(const Bag_Base_VO& item, const Items& worn, const std::vector<db_suit_vo>& suits);

}  // namespace yunxu
