// Strengthening and synthesis, played in their window.
#include "bag_fixture.h"
#include "growth/bag/panel_equip.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays the strengthening window through its three tabs: worn items, bag items and synthesis. The
// tests give items and money first, open the window, choose tiles by their index and press one
// shared button, whose effect depends on the tab. Results are read from the item, the wallet, the
// toasts and the info line. The balances show that pay_in sets the wallet to an amount and does
// not add to it, which the exact sums here rely on.
const std::string tiles = "offect_strengthen/Scroll View/Viewport/Content";

class Strengthen : public BagTest {
 protected:
  void open() {
    open_window("offect_strengthen");
    send("confirm");
  }
  Answer strengthen() { return send("tap offect_strengthen/btn_strengthen"); }
  // Counts the tiles on offer. In synthesis a chosen item leaves this list, so the number falls
  // with each tap.
  static int offered() {
    return Node::named("offect_strengthen").find("Scroll View/Viewport/Content").child_count();
  }
};

// A 护符 does not count as usable in either the bag or the synthesis tab, even at quality 6, so the
// lists stay empty although the bag is not.
TEST_F(Strengthen, EmptyTabsSayThatThereIsNothingToUse) {
  give("凡铁护符", 6);
  open_window("offect_strengthen");
  EXPECT_THAT(send("confirm").toasts, ElementsAre("当前无可强化装备"));
  EXPECT_THAT(send("press 背包").toasts, ElementsAre("当前无可强化装备"));
  EXPECT_THAT(send("press 合成").toasts, ElementsAre("当前无可合成装备"));
  EXPECT_EQ(text("offect_strengthen/info"), "请放入合成装备(仅可使用神话级)");
  EXPECT_THAT(strengthen().toasts, ElementsAre("当前装备数量不足"));
  send("press 穿戴");
  // With nothing to choose in the worn tab the button does nothing and says nothing, unlike in the
  // synthesis tab.
  EXPECT_THAT(strengthen().toasts, IsEmpty());
}

TEST_F(Strengthen, AWornItemRisesToItsLimitAndKeepsItsLevel) {
  const ItemPtr jade = wear("寒玉剑", 5);
  wear("凡铁护符", 5);
  // Exactly the price of the seven steps from level 0 to 7 together, so a wrong price at one step
  // would leave money over or stop the climb early.
  pay_in(currency_unit::灵珠, 2211100);
  open();
  EXPECT_EQ(text("offect_strengthen/info"), "强化寒玉剑需要灵珠100");
  EXPECT_EQ(offered(), 1);
  // No tile is tapped: the info line above already names the sword, so the window has chosen it by
  // itself, and it stays chosen after each step.
  for (int level = 1; level <= 7; ++level) strengthen();
  EXPECT_EQ(jade->strengthen_level(), 7);
  EXPECT_EQ(held(currency_unit::灵珠), 0);
  // The item is worn, so each step recomputes the totals once.
  EXPECT_EQ(recomputed, 7);
  // At its limit the item still shows what its level would cost.
  EXPECT_EQ(text("offect_strengthen/info"), "强化寒玉剑需要灵珠10000000");
  EXPECT_THAT(strengthen().toasts, ElementsAre("当前装备强化等级已满"));

  restart();
  EXPECT_EQ(SumSave::crt_euqip.at(0)->strengthen_level(), 7);
}

// The cost depends on the level the item has now: 100 at 0, 100000 at 3, 3000000000 at 13.
// Reaching an item's own limit does not hide the cost; the table's end at 14 does.
TEST_F(Strengthen, SelectingShowsTheCostOfEveryLevelOfTheTableAndNoneBeyondIt) {
  struct Case {
    const char* name;
    int level;
    std::string info;
  };
  const std::vector<Case> cases = {
      {"凡铁剑", 0, "强化凡铁剑需要灵珠100"},
      {"凡铁剑", 3, "强化凡铁剑需要灵珠100000"},      // its limit
      {"寒玉剑", 7, "强化寒玉剑需要灵珠10000000"},    // its limit
      {"寒玉剑", 9, "强化寒玉剑需要灵珠1000000000"},  // past its limit, still in the table
      {"混沌剑", 13, "强化混沌剑需要灵珠3000000000"},
      {"混沌剑", 14, "混沌剑已强化至最高等级+14"},  // its limit, past the table
  };
  for (const Case& c : cases) give(c.name, 5, c.level);
  open();
  send("press 背包");
  // The loop below matches tiles to cases by index, so a different number of tiles must stop the
  // test here.
  ASSERT_EQ(offered(), count_of(cases));
  for (int i = 0; i < count_of(cases); ++i) {
    send(fmt::format("tap {}/#{}", tiles, i));
    EXPECT_EQ(text("offect_strengthen/info"), cases[i].info) << cases[i].name << " +" << cases[i].level;
  }
}

TEST_F(Strengthen, CostsBeyond32BitsArePaidExactlyAndTheTableEndsAtFourteen) {
  const ItemPtr chaos = give("混沌剑", 6, 12);
  // One short of the 3000000000 that the step from 12 to 13 costs. That price is above 2147483647,
  // the largest signed 32-bit number.
  pay_in(currency_unit::灵珠, 2999999999);
  open();
  send("press 背包");
  EXPECT_THAT(strengthen().toasts, ElementsAre("灵珠不足 3000000000"));
  EXPECT_EQ(chaos->strengthen_level(), 12);
  // Replaces the earlier balance with the price of two steps, 12 to 13 and 13 to 14, so exactly 0
  // is left.
  pay_in(currency_unit::灵珠, 6000000000);
  strengthen();
  strengthen();
  EXPECT_EQ(chaos->strengthen_level(), 14);
  EXPECT_EQ(held(currency_unit::灵珠), 0);
  pay_in(currency_unit::灵珠, 3000000000);
  EXPECT_THAT(strengthen().toasts, ElementsAre("当前装备强化等级已满"));
  // At the top level the button is refused before any charge, even though the wallet could pay the
  // last price again.
  EXPECT_EQ(held(currency_unit::灵珠), 3000000000);
  EXPECT_EQ(text("offect_strengthen/info"), "混沌剑已强化至最高等级+14");
  restart();
  EXPECT_EQ(SumSave::crt_bag.at(0)->strengthen_level(), 14);
}

// Of the six items four are offered: the three 寒玉剑 of quality 6, the locked one included, and 紫霄剑.
// The quality 7 sword and the 护符 are left out.
TEST_F(Strengthen, SynthesisTakesThreeMythicItemsOfOneName) {
  const ItemPtr first = give("寒玉剑", 6, 4);
  give("紫霄剑", 6);
  give("寒玉剑", 6, 0, true);
  give("寒玉剑", 6);
  give("寒玉剑", 7);
  give("寒玉护符", 6);
  pay_in(currency_unit::灵气, 1399);
  open();
  send("press 合成");
  EXPECT_EQ(offered(), 4);
  send("tap " + tiles + "/#0");
  // 寒玉剑 is made for level 45.
  EXPECT_EQ(text("offect_strengthen/info"), "合成寒玉剑需要灵气1400");
  // Only the other two of that name are offered now.
  EXPECT_EQ(offered(), 2);
  // The chosen tile has gone from the list, so index 0 is now the next sword of that name. This
  // makes two chosen, one too few.
  send("tap " + tiles + "/#0");
  EXPECT_THAT(strengthen().toasts, ElementsAre("当前装备数量不足"));
  send("tap " + tiles + "/#0");
  // The refusal for money keeps the three items chosen, which is why the next press can succeed
  // without new taps.
  EXPECT_THAT(strengthen().toasts, ElementsAre("灵气不足 1400"));
  EXPECT_EQ(count_of(SumSave::crt_bag), 6);

  pay_in(currency_unit::灵气, 1400);
  EXPECT_THAT(strengthen().toasts, ElementsAre("合成成功"));
  EXPECT_EQ(held(currency_unit::灵气), 0);
  ASSERT_EQ(count_of(SumSave::crt_bag), 4);
  const ItemPtr made = SumSave::crt_bag.back();
  EXPECT_EQ(made->Name, "寒玉剑");
  EXPECT_EQ(made->quality(), 7);
  // The new item starts at level 0 and unlocked, although one of the three used was at level 4 and
  // another was locked.
  EXPECT_EQ(made->strengthen_level(), 0);
  EXPECT_FALSE(made->locked());
  // The items used and the item made are all in the bag, so the hero's totals do not change.
  EXPECT_EQ(recomputed, 0);
  restart();
  EXPECT_THAT(names(SumSave::crt_bag), ElementsAre("紫霄剑", "寒玉剑", "寒玉护符", "寒玉剑"));
}

// The window keeps its choice while the bag changes behind it, so the button has to look for the
// chosen items in the bag again before it takes anything.
TEST_F(Strengthen, AChosenItemThatLeftTheBagIsNeitherPaidForNorTaken) {
  give("寒玉剑", 6);
  give("寒玉剑", 6);
  const ItemPtr leaving = give("寒玉剑", 6);
  const ItemPtr plain = give("青竹剑", 2);
  // Less than the 1400 that synthesis of 寒玉剑 costs. The toast is still about the missing item, so
  // that check comes before the one for money.
  pay_in(currency_unit::灵气, 600);
  pay_in(currency_unit::灵珠, 1000);
  open();
  send("press 合成");
  for (int i = 0; i < 3; ++i) send("tap " + tiles + "/#0");
  std::erase(SumSave::crt_bag, leaving);
  EXPECT_THAT(strengthen().toasts, ElementsAre(std::string(item_gone)));
  EXPECT_EQ(held(currency_unit::灵气), 600);
  EXPECT_EQ(count_of(SumSave::crt_bag), 3);

  send("press 背包");
  // Two 寒玉剑 remain in front of it, so index 2 is 青竹剑. At level 0 it would cost 100, which the 1000
  // held covers.
  send("tap " + tiles + "/#2");
  std::erase(SumSave::crt_bag, plain);
  EXPECT_THAT(strengthen().toasts, ElementsAre(std::string(item_gone)));
  EXPECT_EQ(held(currency_unit::灵珠), 1000);
}

}  // namespace
}  // namespace yunxu
