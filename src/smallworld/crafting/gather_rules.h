// The rules of the timing game: the row of cells, which cell the marker is over, and what it scores.
#pragma once

#include <string>
#include <vector>

namespace yunxu::gather_rules {

/// Cells in a row, and the marker's range over it.
inline constexpr int row_length = 20;
inline constexpr float marker_range = 720;
/// The most points one game gives.
inline constexpr int most_points = 10;

/// The grades from which a row is drawn without putting back: one 3 (red), four 2 (yellow), twenty-three 1
/// (green), three 0 (grey).
std::vector<int> grade_pool();
/// The cell under the marker at that value: 36 units each, the last one also taking the very end.
int cell_under(float marker);
/// Points for a tap on a cell of that grade: 1 for yellow, 2 for red.
int points_for(int grade);
/// The line over a row that says what its cells score, naming only the colours that the row has.
std::string legend(const std::vector<int>& row);

}  // namespace yunxu::gather_rules
