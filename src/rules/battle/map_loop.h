// The rules of the battle screen's loop: waves, respawns, and the rewards of dungeons and tower floors.
#pragma once

#include <optional>

#include "data/records/fighter.h"
#include "data/records/map.h"
#include "data/records/wallet.h"

namespace yunxu {

/// The monsters of a wave on a map of that kind; the last of them is the map's boss.
int wave_size(int map_type);

/// Seconds until the next monster appears: 5, less a tenth of a second for each point of 寻怪间隔, at
/// least 1.
float respawn_seconds(const std::vector<int>& bufflist);

/// The row of the map's monsters that the `number`th monster of a wave of `size` comes from; on the tower,
/// the floor's. Draws a row for ordinary placements.
int monster_row(int rows, int number, int size, int trial_storey);

/// What a daily dungeon pays for `d` damage dealt to a boss of `H` life, by a hero of level `Lv`.
struct DungeonReward {
  enum class Kind { item, currency, experience } kind = Kind::currency;
  std::string item;
  currency_unit unit = currency_unit::灵珠;
  int64_t amount = 0;
  /// The text of the box that tells it.
  std::string text;
};
/// None for a map index that pays nothing, and for the 灵气 dungeon while the small world is closed.
std::optional<DungeonReward> dungeon_reward(int map_index, int64_t H, int64_t d, int Lv);

/// The 历练 that clearing tower floor `storey` pays.
int64_t tower_point(int storey);
/// Whether a cleared floor also pays 万鸦壶.
bool tower_bonus_floor(int storey);

}  // namespace yunxu
