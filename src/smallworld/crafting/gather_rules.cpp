/*
 * Holds the timing game's grade pool, the step from marker to cell, the points of a grade and the
 * legend, as plain functions that share no state.
 */
#include "smallworld/crafting/gather_rules.h"

#include <algorithm>

#include "platform/core/numbers.h"

namespace yunxu::gather_rules {

std::vector<int> grade_pool() {
  std::vector<int> pool{3, 2, 2};
  pool.insert(pool.end(), 10, 1);
  pool.insert(pool.end(), {2, 2});
  pool.insert(pool.end(), 13, 1);
  pool.insert(pool.end(), {0, 0, 0});
  return pool;
}

int cell_under(float marker) {
  // A cell is 720 / 20 = 36 wide: a marker at 100 gives 2.77 and so cell 2, while 720 gives 20 and
  // is clamped to 19.
  constexpr float cell_width = marker_range / row_length;
  return std::clamp(truncate<int>(marker / cell_width), 0, row_length - 1);
}

int points_for(int grade) {
  switch (grade) {
    case 2:
      return 1;
    case 3:
      return 2;
    default:
      return 0;
  }
}

std::string legend(const std::vector<int>& row) {
  const bool yellow = std::ranges::find(row, 2) != row.end();
  const bool red = std::ranges::find(row, 3) != row.end();
  if (!yellow && !red) return "这一排没有黄格和红格，停在哪里都不得分";
  std::string text = "游标停在";
  if (yellow) text += "黄格得1点，";
  if (red) text += "红格得2点，";
  return text + "最多" + std::to_string(most_points) + "点";
}

}  // namespace yunxu::gather_rules
