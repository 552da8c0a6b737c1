/*
 * Keeps the fighters' titles from covering one another. Each frame, on_frame gathers the titles of
 * the active fighters on both sides, passes their wanted spans to spread_titles and writes each
 * difference into the title's shift. spread_titles goes from left to right and merges neighbours
 * that come too close into runs, until the runs stand apart. The answers come back in input order,
 * so index i means the same title throughout.
 */
#include "rules/battle/fighter_titles.h"

#include <algorithm>
#include <numeric>

#include "platform/scene/node.h"

namespace yunxu {

YUNXU_COMPONENT(FighterTitles);

namespace {

/// The places under the field where the fighters stand, one side each.
constexpr const char* sides[] = {"player_pos", "monster_pos"};

}  // namespace

std::vector<float> spread_titles(const std::vector<TitleSpan>& wanted, float low, float high, float gap) {
  std::vector<std::size_t> order(wanted.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Sorted by centre, not by left edge, so a wide title does not jump ahead of a narrow one. The
  // stable sort keeps titles with equal centres in their given order.
  std::ranges::stable_sort(order, {}, [&](std::size_t i) { return wanted[i].left + wanted[i].width / 2; });

  struct Run {
    std::size_t first = 0;
    std::size_t count = 0;
    float width = 0;
    // The sum over its titles of where each would put the run's left edge.
    float wanted = 0;
    float left = 0;
  };
  const auto place = [&](Run& run) {
    // The left limit is applied last, so a run wider than the room starts at low and runs over on
    // the right.
    run.left = std::max(low, std::min(high - run.width, run.wanted / static_cast<float>(run.count)));
  };
  std::vector<Run> runs;
  for (std::size_t at = 0; at < order.size(); ++at) {
    const TitleSpan& title = wanted[order[at]];
    Run run{at, 1, title.width, title.left};
    place(run);
    // A merged run can move left into the run before it, so merging repeats. Two titles 100 wide,
    // wanted at 0 and 50 with a gap of 12: the offset is 112, the sum 0 + 50 - 112 = -62 and the
    // mean -31. They land at -31 and 81, each moved by 31.
    while (!runs.empty() && runs.back().left + runs.back().width + gap > run.left) {
      const Run before = runs.back();
      runs.pop_back();
      const float offset = before.width + gap;
      run = {before.first, before.count + run.count, offset + run.width,
             before.wanted + run.wanted - offset * static_cast<float>(run.count)};
      place(run);
    }
    runs.push_back(run);
  }
  std::vector<float> lefts(wanted.size());
  for (const Run& run : runs) {
    float left = run.left;
    for (std::size_t at = run.first; at < run.first + run.count; ++at) {
      lefts[order[at]] = left;
      left += wanted[order[at]].width + gap;
    }
  }
  return lefts;
}

void FighterTitles::on_frame() {
  std::vector<Node> titles;
  std::vector<TitleSpan> wanted;
  for (const char* side : sides) {
    for (const Node& fighter : node().find(side).children()) {
      if (!fighter.active()) continue;
      const Node title = fighter.find("base_info");
      // A title without text takes no room and keeps the shift it had.
      if (!title || title.find("info").text("text").empty()) continue;
      const float width = title.size().x;
      titles.push_back(title);
      wanted.push_back({title.position().x - width / 2, width});
    }
  }
  const float half = node().size().x / 2;
  const std::vector<float> lefts = spread_titles(wanted, edge - half, half - edge, gap);
  for (std::size_t i = 0; i < titles.size(); ++i)
    titles[i].set("shift", static_cast<double>(lefts[i] - wanted[i].left));
}

}  // namespace yunxu
