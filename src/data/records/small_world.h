#pragma once

#include "data/records/base_vo.h"

namespace yunxu {

/// The small world. A player has this record only once the world is open.
struct user_world_vo : StoredIn<Mysql_Table_Name::mo_user_world> {
  Columns columns() override;

  /// Starts a new world's values: the server's time and 0.
  void InitValue();
  /// Sets the accumulated value, or adds to it, up to the level's ceiling. `exist` also restarts its time.
  void Set(int value, bool exist);
  void AddValue_lists(int value, bool exist);
  /// Holds the accumulated value to the ceiling of the world's level.
  void VerifyMaximum();

  /// The 灵气 paid each minute at this level, and the most that the player can hold. Past the end of the
  /// level table, its last.
  int income() const;
  int ceiling() const;

  int World_Lv = 1;
  /// The time of the last settlement, and the accumulated value.
  Texts value_lists;
};

/// Opens the small world: a world of level 1 whose row is queued, and a first, empty plot for a farm that has
/// none. Does nothing while the world is open.
void open_small_world();

}  // namespace yunxu
