/*
 * Drives the furnace window through UI commands and checks the texts it shows against the bag and
 * currency that really change. A test hands out materials first, opens the window, picks a tab and
 * a cell, types a number and presses the one action button. Refusals come back as toasts of that
 * press, while reward boxes are read from the "confirm" sent after it. Stock is compared before
 * and after, so a refused action must leave it untouched.
 */
#include "smallworld/crafting/chemical_furnace.h"
#include "smallworld/crafting_window.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Furnace : public CraftingWindow {
 protected:
  void open() { send("open Chemical_furnace"); }
  // Positions count from 0, so tab(1) is the second tab.
  void tab(int position) {
    send(
        fmt::format("tap Chemical_furnace/synthesis_Items/Title/Scroll View/Viewport/Content/#{}", position));
  }
  void choose(int cell) {
    send(fmt::format("tap Chemical_furnace/synthesis_Items/Viewport/Content/#{}", cell));
  }
  void number(const std::string& typed) { send("set Chemical_furnace/material_Items/InputField " + typed); }
  // The same button makes or breaks down, depending on the open tab.
  Answer act() { return send("tap Chemical_furnace/material_Items/synthesisButtom"); }
  std::string info() { return text("Chemical_furnace/material_Items/synthesisinfo"); }
  // Reads the raw text left in the input, which can differ from the number used: "00" stays in the
  // field while one is made.
  std::string field() {
    return Node::named("Chemical_furnace").find("material_Items/InputField").text("text");
  }
  static int64_t pearls() { return SumSave::crt_user_unit.amount(currency_unit::灵珠); }
};

TEST_F(Furnace, TheNumberKeepsTwoDigitsAndMultipliesWhatIsPaidAndMade) {
  give({{"妖兽内丹", 45}});
  open();
  // The first recipe of the first tab is chosen at once.
  EXPECT_EQ(info(), "合成信息：灵珠*500000\n妖兽内丹*10\n合成数量：1");
  const struct {
    const char* typed;
    const char* kept;
    int times;
  } inputs[] = {{"1a2b3", "12", 12}, {"007", "00", 1}, {"x", "", 1}, {"345", "34", 34}, {"3", "3", 3}};
  // The order of the inputs matters: the last one leaves 3 in the field, and the checks after the
  // loop build on it, 3 * 500000 pearls for 3 * 10 of the material.
  for (const auto& input : inputs) {
    number(input.typed);
    EXPECT_EQ(field(), input.kept) << input.typed;
    EXPECT_EQ(Node::named("Chemical_furnace").component<Chemical_furnace>()->buy_num, input.times)
        << input.typed;
  }
  EXPECT_EQ(info(), "合成信息：灵珠*1500000\n妖兽内丹*30\n合成数量：3");
  // Only the difference is checked, so the test does not depend on the character's starting
  // balance.
  const int64_t before = pearls();
  const Answer made = act();
  EXPECT_THAT(send("confirm").boxes, ElementsAre(Field(&Answer::Box::text, "获得物品灵珠*1500000")));
  EXPECT_EQ(pearls() - before, 1500000);
  EXPECT_EQ(held("妖兽内丹"), 15);
  // The recipe stays chosen, and what is short is not paid at all.
  EXPECT_THAT(act().toasts, ElementsAre("合成失败,材料不足"));
  EXPECT_EQ(held("妖兽内丹"), 15);
  EXPECT_EQ(pearls() - before, 1500000);
  EXPECT_THAT(made.log, IsEmpty());
}

TEST_F(Furnace, EachTabMakesItsKindOfThing) {
  give({{"灵谷", 40}, {"妖兽内丹", 10}, {"绝世碎片", 60}, {"灵物碎片", 15}});
  open();
  tab(1);
  choose(1);
  EXPECT_EQ(info(), "合成信息：宠物口粮*1\n灵谷*5\n合成数量：1");
  act();
  send("confirm");
  EXPECT_EQ(held("宠物口粮"), 1);
  // No cell is chosen here, since a tab with recipes opens with its first one selected. Of the 40
  // 灵谷, 5 went to the food and 20 go to the egg, which leaves 15.
  tab(4);
  EXPECT_EQ(info(), "合成信息：灵狐蛋*1\n灵谷*20\n妖兽内丹*10\n合成数量：1");
  act();
  send("confirm");
  EXPECT_EQ(held("灵狐蛋"), 1);
  EXPECT_EQ(held("灵谷"), 15);
  // Equipment of the highest quality, one piece for each, each with its own affixes; a full bag takes them,
  // since they are paid for.
  SumSave::crt_resources.pages.at(0) = count_of(SumSave::crt_bag);
  tab(3);
  EXPECT_EQ(text("Chemical_furnace/material_Items/synthesisButtom"), "合成");
  // Three pieces use up all 60 and 15 shards, so one piece costs 20 and 5.
  number("3");
  const Answer made = act();
  EXPECT_THAT(made.boxes, IsEmpty());
  ASSERT_EQ(SumSave::crt_bag.size(), 3u);
  for (const ItemPtr& item : SumSave::crt_bag) {
    EXPECT_EQ(item->Name, "太虚剑");
    EXPECT_EQ(item->quality(), 7);
    EXPECT_EQ(item->affixes().size(), 7u);
  }
  EXPECT_EQ(held("绝世碎片"), 0);
  reload();
  EXPECT_EQ(SumSave::crt_bag.size(), 3u);
  EXPECT_EQ(held("灵物碎片"), 0);
  EXPECT_EQ(held("宠物口粮"), 1);
}

TEST_F(Furnace, DivineItemsBreakDownIntoShardsAndNothingChosenCountsNothing) {
  give({{"万鸦壶", 4}, {"下品噬心魔种", 2}});
  open();
  tab(2);
  EXPECT_EQ(info(), "请选择物品");
  EXPECT_EQ(text("Chemical_furnace/material_Items/synthesisButtom"), "分解");
  number("3");
  EXPECT_EQ(info(), "请选择物品") << "nothing chosen, nothing to count";
  EXPECT_THAT(act().toasts, ElementsAre("请选择分解物品"));
  EXPECT_EQ(text("Chemical_furnace/synthesis_Items/Viewport/Content"), "4");
  choose(0);
  number("9");
  EXPECT_EQ(info(), "分解信息：万鸦壶*16\n分解需求：下品噬心魔种 * 4\n分解数量：4")
      << "no more than are held";
  // Four need 4 下品噬心魔种 and only 2 are held, so the refusal must not take the 万鸦壶 either.
  EXPECT_THAT(act().toasts, ElementsAre("分解失败,材料不足"));
  EXPECT_EQ(held("万鸦壶"), 4);
  number("2");
  act();
  EXPECT_THAT(send("confirm").boxes, ElementsAre(Field(&Answer::Box::text, "获得物品 灵物碎片 *2")));
  EXPECT_EQ(held("万鸦壶"), 2);
  EXPECT_EQ(held("下品噬心魔种"), 0);
  EXPECT_EQ(held("灵物碎片"), 2);
  // Broken down, the tab is listed again, with nothing chosen.
  EXPECT_EQ(text("Chemical_furnace/synthesis_Items/Viewport/Content"), "2");
  EXPECT_EQ(info(), "请选择物品");
  // The material that fell to zero has no entry in the saved row.
  EXPECT_EQ(saved("SELECT material_value FROM mo_user_value"), "万鸦壶 2,灵物碎片 2");
}

TEST_F(Furnace, ARecipeShowsAndPaysItsOwnNeedsWhenAnotherHasTheSameResult) {
  // Both recipes are of type 2, which leaves the first tab empty and puts them on the second. The
  // rows are replaced before load() so that the window is built from them.
  db.sql(
      "DELETE FROM db_formula; INSERT INTO db_formula (formula_type, formula_result, formula_need) VALUES "
      "(2, '星辰砂*1*2', '灵谷*1'), (2, '星辰砂*2*2', '灵泉水*3')");
  ASSERT_TRUE(load());
  UI_Manager::I().TogglePanel(Panel_List::panel_main, true);
  give({{"灵谷", 1}, {"灵泉水", 3}});
  open();
  number("5");
  EXPECT_EQ(info(), "请选择物品") << "a tab without recipes";
  EXPECT_THAT(act().toasts, ElementsAre("请选择合成物品"));
  tab(1);
  choose(1);
  // The second recipe must be found by its cell: a lookup by result name could stop at the first
  // and charge 灵谷. The count is 1 again despite the 5 typed earlier.
  EXPECT_EQ(info(), "合成信息：星辰砂*2\n灵泉水*3\n合成数量：1");
  act();
  EXPECT_EQ(held("灵泉水"), 0);
  EXPECT_EQ(held("灵谷"), 1);
  EXPECT_EQ(held("星辰砂"), 2);
}

TEST_F(Furnace, SpiritEnergyIsNotPaidForWhileTheSmallWorldIsClosed) {
  give({{"灵泉水", 20}, {"灵谷", 20}});
  open();
  choose(2);
  EXPECT_THAT(act().toasts, ElementsAre("小世界未激活"));
  EXPECT_EQ(held("灵泉水"), 20);
  open_small_world();
  // The recipe is still chosen, so the same press now succeeds without reopening the window.
  act();
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::灵气), 1000);
  EXPECT_EQ(held("灵泉水"), 10);
}

}  // namespace
}  // namespace yunxu
