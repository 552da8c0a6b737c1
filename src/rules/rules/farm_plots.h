// What grows on the farm's plots, and when the automatic farm finds it ripe (the player's hand finds it so a
// second sooner).
#pragma once

#include "data/records/farm.h"

namespace yunxu::farm {

/// The plant that grows on a plot; none for an empty plot or a seed that the content no longer knows.
const user_plant_vo* plant_on(const Plot& plot);
/// Seconds until the plot is ripe, measured to the later of the server's and the device's time; below 0 once
/// it is.
int64_t seconds_left(const Plot& plot, const user_plant_vo& plant);
/// A plot is ripe once more seconds than its plant's growing time have passed since it was sown.
bool ripe(const Plot& plot);

}  // namespace yunxu::farm
