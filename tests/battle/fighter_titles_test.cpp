// How the fighters' titles make way for one another on the field.
#include <gmock/gmock.h>

#include "rules/battle/fighter_titles.h"

namespace yunxu {
namespace {

using testing::ElementsAreArray;
using testing::FloatEq;
using testing::Matcher;

TEST(FighterTitles, StandOverTheirFightersUnlessTheyWouldTouchThenMoveApartByAsLittleAsTheyCan) {
  constexpr float low = -352, high = 352, gap = 12;
  const struct {
    const char* what;
    std::vector<TitleSpan> wanted;
    std::vector<float> lefts;
  } cases[] = {
      {"apart already", {{-300, 100}, {100, 200}}, {-300, 100}},
      {"a gap apart", {{-100, 100}, {12, 100}}, {-100, 12}},
      // Each moves half of the 40 that they lack.
      {"meeting", {{-100, 100}, {-28, 100}}, {-120, -8}},
      {"given right to left", {{-28, 100}, {-100, 100}}, {-8, -120}},
      // Standing on one spot, the first given keeps the left.
      {"on one spot", {{0, 100}, {0, 100}}, {-56, 56}},
      {"pushed off the right side", {{200, 100}, {300, 100}}, {140, 252}},
      {"one too wide for its side", {{-400, 200}}, {-352}},
      // The third touches the pair that the first two make, and all three move as one.
      {"three in a row", {{-150, 100}, {-60, 100}, {30, 100}}, {-172, -60, 52}},
      {"none", {}, {}},
  };
  for (const auto& [what, wanted, lefts] : cases) {
    SCOPED_TRACE(what);
    std::vector<Matcher<float>> expected;
    for (const float left : lefts) expected.push_back(FloatEq(left));
    EXPECT_THAT(spread_titles(wanted, low, high, gap), ElementsAreArray(expected));
  }
}

}  // namespace
}  // namespace yunxu
