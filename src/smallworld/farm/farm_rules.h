// The rules of the farm that the player tends by hand. They act on SumSave::crt_plant as it is at the moment
// of the tap, so that what the automatic farm did meanwhile is never undone or paid twice.
#pragma once

#include "data/records/farm.h"
#include "rules/rules/farm_plots.h"

namespace yunxu::farm {

/// How many plots the small world allows at a level.
int plot_limit(int world_level);
/// What the next plot costs in 灵气 when the farm has `plots`. Past the end of the price list, its last
/// price.
int64_t plot_price(int plots);

/// Ripe to the player's hand, in the farm's cells and its harvest: from the second in which the plant's
/// growing time has passed, one second before the automatic farm takes it in.
bool ripe_to_hand(const Plot& plot);
/// The same for a sown plot whose seconds left are known.
constexpr bool ripe_to_hand(int64_t seconds_left) { return seconds_left <= 0; }

/// A crop taken in: what it gave, and how much.
struct Harvest {
  std::string material;
  int amount = 0;
};

/// Takes in every plot ripe to the hand, in plot order: each is emptied, its yield drawn anew and put into
/// the material bag. The farm row is queued once when anything was taken.
std::vector<Harvest> harvest_ripe();

enum class Sowing { sown, occupied, no_seed_chosen, no_seed, no_plot };

/// Sows a seed on a plot that is empty, or whose seed the content no longer knows, paying one seed. The farm
/// row is queued and the daily task and the guide step are counted.
Sowing sow(int plot, const std::string& seed);

/// Adds an empty plot, paying its price in 灵气, unless the limit is reached or the price cannot be paid.
enum class Expansion { added, at_limit, too_poor };
Expansion expand();

}  // namespace yunxu::farm
