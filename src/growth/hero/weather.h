// The celestial weather: a timed buff of its own kind that is always kept running.
#pragma once

#include "data/records/buffs.h"

namespace yunxu {

/// The weather's name and the element bonuses it shows.
std::string weather_text(const db_weather& row);

/// The row of the weather table that a weather buff names; null for none.
const db_weather* weather_row(const std::string& name);

/// Keeps a weather running: draws one when the player has no timed buff at all, and draws a new one in place
/// of the running weather when it has run out or names no weather of the table. Then gives what the weather
/// window shows: the weather, its bonuses and its remaining minutes; none while other buffs run without a
/// weather (the battle draws one), or when the table holds no weather.
std::optional<std::string> weather_information();

/// The 魔丸 that the player holds, as the paid windows show it.
std::string held_demon_pills();

/// Ends the running weather, if any, and draws a new one, which may be the same again.
void switch_weather();

}  // namespace yunxu
