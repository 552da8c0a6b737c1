#pragma once

#include "data/records/base_vo.h"

namespace yunxu {

/// The daily tasks of the battle pass, by the index of their counter.
namespace PassTask {
enum : int { minutes_online, crops_sown, elites_killed, bosses_killed, boss_map_kills, pills_made, count };
}

/// A level of the battle pass's table, or the player's progress in it.
struct user_pass_vo : StoredIn<Mysql_Table_Name::mo_user_pass> {
  /// What a daily counter holds once its reward is claimed.
  static constexpr int claimed = -1;

  Columns template_columns() {
    return {column("db_lv", lv), column("db_index", pass_index), YUNXU_COLUMN(reward),
            YUNXU_COLUMN(uplv_reward)};
  }
  Columns columns() override;

  // Each of these queues the row.
  /// Counts one step of a daily task, unless it is claimed.
  void progress(int index);
  /// Marks a daily task as claimed.
  void Get(int index);
  /// The daily reset.
  void clear_data();

  // A row of the table.
  int lv = 0;
  int pass_index = 0;
  std::string reward;
  std::string uplv_reward;

  // The player's row.
  int data_lv = 0;
  int data_exp = 0;
  int Max_task_number = 0;
  std::vector<int> data_day_state = std::vector<int>(PassTask::count);
  OrderedMap<int, std::vector<int>> dic_user_values;  ///< Track to its claim flags.
};

}  // namespace yunxu
