// The rules of the bag's actions, of strengthening and of capacity, as functions of their inputs.
#include "frame/common/array_helper.h"
#include "growth/bag/bulk_actions.h"
#include "growth/bag/capacity.h"
#include "growth/bag/strengthening.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;

// Only the name is copied out of the text. Level, quality and lock stay in User_value, whose
// fields are parted by spaces: name, level, quality, two lists and the lock, 1 when locked.
ItemPtr owned(const std::string& text, int price = 10, const std::string& kind = "武器", int need_lv = 0) {
  auto made = std::make_shared<Bag_Base_VO>();
  made->Name = split(text, ' ').at(0);
  made->StdMode = kind;
  made->price = price;
  made->need_lv = need_lv;
  made->User_value = text;
  return made;
}

TEST(BagRules, BulkActionsSpareLockedItemsAndSumIn64Bits) {
  // The prices are powers of two, so a sum tells which items are in it: 13 is 1 + 4 + 8. 丁 has no
  // lock field and counts as unlocked; the item with an empty text is left out of both actions.
  const Items bag{owned("甲 0 7 1 1 0", 1), owned("乙 0 7 1 1 1", 2), owned("丙 0 6 1 1 0", 4),
                  owned("丁 0 0 0", 8), owned("", 16)};
  EXPECT_THAT(ArrayHelper::Select(decomposable(bag), &Bag_Base_VO::Name), ElementsAre("甲"));
  EXPECT_THAT(ArrayHelper::Select(sellable(bag), &Bag_Base_VO::Name), ElementsAre("甲", "丙", "丁"));
  EXPECT_EQ(sale_proceeds(sellable(bag)), 13);

  // Three times the largest int is 6442450941, which a 32-bit sum could not hold.
  const Items dear(3, owned("戊 0 3 1 1 0", std::numeric_limits<int>::max()));
  EXPECT_EQ(sale_proceeds(dear), 3 * int64_t{std::numeric_limits<int>::max()});
}

TEST(BagRules, StrengtheningCostsFollowTheTableAndStopAtItsEnd) {
  int64_t to_seven = 0;
  for (int level = 0; level < 7; ++level) to_seven += *strengthen_cost(level, {});
  EXPECT_EQ(to_seven, 2211100);
  EXPECT_EQ(strengthen_cost(12, {}), 3000000000);
  // The table ends at level 13. Past it there is no cost, so a caller must test the result before
  // reading it, as the loop above may skip only because it stays below 7.
  EXPECT_EQ(strengthen_cost(14, {}), std::nullopt);
  EXPECT_EQ(strengthen_cost(3, {20}), 80000);
  EXPECT_EQ(strengthen_cost(3, {10}), 90000);
  // Discounts are percentages applied one after another, not added up: 1000 becomes 900, then 810,
  // where 20 percent at once would give 800.
  EXPECT_EQ(strengthen_cost(1, {10, 10}), 810);

  struct Case {
    int need_lv;
    int limit;
  };
  // The limits fit 3 plus one for each full ten of need_lv, up to 14: 45 gives 4 + 3 = 7, and 200
  // stops at 14, where the costs end too.
  for (const Case c : {Case{0, 3}, {9, 3}, {45, 7}, {55, 8}, {105, 13}, {115, 14}, {200, 14}})
    EXPECT_EQ(strengthen_limit(*owned("甲 0 3", 0, "武器", c.need_lv)), c.limit) << c.need_lv;
}

TEST(BagRules, KindsThatStrengthenAndSynthesise) {
  for (const char* kind : {"武器", "靴子", "勋章", "披风"})
    EXPECT_TRUE(strengthenable(*owned("甲 0 6", 0, kind))) << kind;
  for (const char* kind : {"护符", "灵宝", "饰品", "玉佩", "材料"})
    EXPECT_FALSE(strengthenable(*owned("甲 0 6", 0, kind))) << kind;
  // A lock does not keep an item out of synthesis. The medal fails by its kind, though it can be
  // strengthened, and the last sword by already having quality 7.
  EXPECT_TRUE(synthesisable(*owned("甲 0 6 1 1 1", 0, "披风")));
  EXPECT_FALSE(synthesisable(*owned("甲 0 6 1 1 0", 0, "勋章")));
  EXPECT_FALSE(synthesisable(*owned("甲 0 7 1 1 0", 0, "武器")));
  EXPECT_EQ(synthesis_cost(50), 1500);
}

TEST(BagRules, EachPlaceCostsMoreUpToItsHighestPrice) {
  EXPECT_EQ(bag_expansion_cost(120, 200), 10);
  EXPECT_EQ(bag_expansion_cost(121, 200), 20);
  // The twentieth extra place reaches the highest price, 20 * 10 = 200. A size below the starting
  // 120 or at the maximum has no price.
  EXPECT_EQ(bag_expansion_cost(139, 200), 200);
  EXPECT_EQ(bag_expansion_cost(150, 200), 200);
  EXPECT_EQ(bag_expansion_cost(200, 200), std::nullopt);
  EXPECT_EQ(bag_expansion_cost(119, 200), std::nullopt);
  EXPECT_EQ(warehouse_expansion_cost(60, 200), 500);
  // The fortieth extra place: 40 * 500 = 20000, which is also the highest price.
  EXPECT_EQ(warehouse_expansion_cost(99, 200), 20000);
  EXPECT_EQ(warehouse_expansion_cost(120, 200), 20000);
  EXPECT_EQ(warehouse_expansion_cost(120, 120), std::nullopt);
}

}  // namespace
}  // namespace yunxu
