/*
 * Checks the number rules behind alchemy, its timing game and the furnace by calling them
 * directly, without opening a window. The picker is fed fixed draws so that its results are exact,
 * and the other rules are compared with tables of inputs. Most cases sit on a boundary, where a
 * changed comparison or rounding shows first.
 */
#include "smallworld/crafting/alchemy_rules.h"
#include "smallworld/crafting/furnace_rules.h"
#include "smallworld/crafting/gather_rules.h"
#include "smallworld/crafting/weighted_random_picker.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

TEST(PillDraw, DrawsByRunningSumsAndGivesTheOddsOfEachPillOnce) {
  const std::vector<WeightedItem> items{{"甲", 30}, {"乙", 10}, {"甲", 0}, {"丙", 20}};
  const WeightedRandomPicker picker(items);
  EXPECT_EQ(picker.total(), 60);
  {
    // The draws are the first and last number of each range: 0 to 29 is 甲, 30 to 39 乙, 40 to 59 丙.
    // The second 甲 weighs 0 and gets no range.
    const ScriptedDraws draws{0, 29, 30, 39, 40, 59};
    for (const char* expected : {"甲", "甲", "乙", "乙", "丙", "丙"})
      EXPECT_EQ(picker.GetRandomItem()->prizedraw, expected);
  }
  EXPECT_EQ(picker.Show_Success_rate(), "甲:获取概率 50.00%\n乙:获取概率 16.67%\n丙:获取概率 33.33%\n");
  // Weights that add up to nothing draw nothing, and have no odds.
  const std::vector<WeightedItem> empty{{"甲", 0}, {"乙", -5}};
  EXPECT_EQ(WeightedRandomPicker(empty).GetRandomItem(), nullptr);
  EXPECT_EQ(WeightedRandomPicker(empty).Show_Success_rate(), "");
}

TEST(AlchemyNumbers, TriesLevelsAndAmounts) {
  const struct {
    float value, maximum;
    int tries;
  } infusions[] = {{0, 0, 1}, {0, 20, 1}, {9, 9, 10}, {1, 1, 6}, {10, 20, 5}, {20, 20, 10}};
  for (const auto& infusion : infusions)
    EXPECT_EQ(alchemy_rules::tries_for(infusion.value, infusion.maximum), infusion.tries)
        << infusion.value << " of " << infusion.maximum;
  // Ten for each point, a formula's level counting as points, never above 100.
  EXPECT_EQ(alchemy_rules::pill_level(4), 40);
  EXPECT_EQ(alchemy_rules::pill_level(7 + 4), 100);
  EXPECT_EQ(alchemy_rules::formula_level(alchemy_rules::pill_level(6 + 3)), 9);
  // Halfway from 0 to 7 is 3.5, and the fraction is dropped.
  EXPECT_EQ(alchemy_rules::pill_amount("0 7", 50), 3);
  EXPECT_EQ(alchemy_rules::pill_amount("10 110", 50), 60);
  EXPECT_EQ(alchemy_rules::pill_amount("30 120", 100), 120);
  // A range needs two numbers; otherwise there is no amount at all, rather than 0.
  EXPECT_EQ(alchemy_rules::pill_amount("30", 50), std::nullopt);
  EXPECT_EQ(alchemy_rules::pill_amount("a b", 50), std::nullopt);
  EXPECT_EQ(alchemy_rules::slider_label(3, 20), "可注灵天麻 3（Max:20)");
  EXPECT_EQ(alchemy_rules::formula_option({"天麻丸丹方", {"7", "牡丹皮"}}), "7级天麻丸丹方");
}

TEST(TimingGame, RowPoolMarkerAndScores) {
  const std::vector<int> pool = gather_rules::grade_pool();
  ASSERT_EQ(pool.size(), 31u);
  EXPECT_EQ(std::ranges::count(pool, 3), 1);
  EXPECT_EQ(std::ranges::count(pool, 2), 4);
  EXPECT_EQ(std::ranges::count(pool, 1), 23);
  EXPECT_EQ(std::ranges::count(pool, 0), 3);
  EXPECT_EQ(pool.front(), 3);
  EXPECT_EQ(gather_rules::cell_under(0), 0);
  EXPECT_EQ(gather_rules::cell_under(35.99f), 0);
  EXPECT_EQ(gather_rules::cell_under(36), 1);
  EXPECT_EQ(gather_rules::cell_under(719), 19);
  // Cells are 36 wide, so 720 / 36 would be cell 20, one past the last; the end of the track
  // counts as cell 19.
  EXPECT_EQ(gather_rules::cell_under(720), 19);
  EXPECT_EQ(gather_rules::points_for(0) + gather_rules::points_for(1), 0);
  EXPECT_EQ(gather_rules::points_for(2), 1);
  EXPECT_EQ(gather_rules::points_for(3), 2);
}

TEST(FurnaceNumber, KeepsTwoDigitsAndCountsOnlyAboveOne) {
  const struct {
    const char* typed;
    const char* kept;
    int times;
  } inputs[] = {{"1a2b3", "12", 12}, {"007", "00", 1}, {"", "", 1},
                {"1", "1", 1},       {"99", "99", 99}, {"-5", "5", 5}};
  for (const auto& input : inputs) {
    // Other characters are dropped before the cut to two digits, so "-5" becomes 5. "007" is cut
    // to "00", whose zero counts as one.
    const std::string kept = furnace_rules::digits_kept(input.typed);
    EXPECT_EQ(kept, input.kept) << input.typed;
    EXPECT_EQ(furnace_rules::times_of(kept), input.times) << input.typed;
  }
}

}  // namespace
}  // namespace yunxu
