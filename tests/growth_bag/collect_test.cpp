// The collection book: entries given up from the bag, and a set completed.
#include "bag_fixture.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Drives the collection window by its node paths and checks the result in the bag, in the book's
// dictionary and on the page. The fixture opens the window; a test then taps an entry, which opens
// its info box, and put presses that box's button for the chosen entry. Closing the box brings the
// test back to the page, where expect_entry compares the marks. Restarts at the end of two tests
// show that the bag and the book were saved.
const std::string entries = "panel_collect/collect_Scroll/Viewport/collect_items";

class Collect : public BagTest {
 protected:
  Collect() {
    open_window("panel_collect");
    send("confirm");
  }
  // Acts on the entry whose info box is open, so an entry has to be tapped first.
  Answer put() { return send("tap panel_collect/collect_info/Put_but"); }
  // Looks the node up again on each call, so a check made after a change reads the page as it is
  // now. Places count from 0.
  static Node entry(int place) {
    return Node::named("panel_collect").find("collect_Scroll/Viewport/collect_items").child(place);
  }
  /// What the page's entry shows: whether the book holds it, its mark and the opacity of its icon.
  void expect_entry(int place, bool held) {
    // Adds the place to any failure below, which matters when the call sits in a loop over six
    // entries.
    SCOPED_TRACE(place);
    EXPECT_EQ(entry(place).flag("collected"), held);
    EXPECT_EQ(text(fmt::format("{}/#{}", entries, place)), held ? "已收集" : "未收集");
    EXPECT_EQ(sees(fmt::format("{}/#{}/slot/bag_item/receive", entries, place)), held);
    // The icon stays visible for a missing entry, at half opacity, so its alpha has to be read and
    // not just whether it is seen.
    EXPECT_FLOAT_EQ(entry(place).find("slot/bag_item/icon").alpha(), held ? 1.f : 0.5f);
  }
};

// The arguments of give are name, quality, level and lock. Neither 青竹剑 can be given up: one is of
// quality 7 but locked, the other is unlocked but of quality 6. Both lead to the same refusal
// text.
TEST_F(Collect, AnEntryTakesTheFirstUnlockedTopItemOfItsName) {
  const ItemPtr first = give("凡铁剑", 7);
  const ItemPtr second = give("凡铁剑", 7);
  give("青竹剑", 7, 0, true);
  give("青竹剑", 6);
  send("tap " + entries + "/#0");
  EXPECT_EQ(text("panel_collect/collect_info/Put_but"), "放入");
  EXPECT_THAT(put().toasts, ElementsAre("凡铁剑 收集成功"));
  // The two swords are alike in name and quality, so the pointers are compared to tell that the
  // earlier one was taken.
  EXPECT_THAT(SumSave::crt_bag, testing::Not(testing::Contains(first)));
  EXPECT_THAT(SumSave::crt_bag, testing::Contains(second));
  EXPECT_EQ(recomputed, 1);
  EXPECT_EQ(text("panel_collect/collect_info/Put_but"), "已收集");
  // A second press on a held entry takes nothing, although another fitting sword is still in the
  // bag.
  EXPECT_THAT(put().toasts, ElementsAre("该物品已收集"));

  send("tap panel_collect/collect_info/close_button");
  expect_entry(0, true);
  expect_entry(1, false);
  EXPECT_EQ(text("panel_collect/page"), "武器\n放入绝世品阶的同名装备即可收集")
      << "an equipment page counts no set";
  send("tap " + entries + "/#1");
  put();
  EXPECT_EQ(send("confirm").boxes.at(0).text, "该装备被锁定，或背包没有该绝世品阶装备：青竹剑");
  // Four items were given and one was collected. The refused entry took none and, as the next line
  // checks, did not recompute the totals either.
  EXPECT_EQ(count_of(SumSave::crt_bag), 3);
  EXPECT_EQ(recomputed, 1);

  restart();
  EXPECT_EQ(SumSave::crt_collect.user_collect_dic.value_or("凡铁剑", 0), 1);
  // The refused entry must leave no key behind, not even one with a count of 0.
  EXPECT_FALSE(SumSave::crt_collect.user_collect_dic.contains("青竹剑"));
  EXPECT_EQ(count_of(SumSave::crt_bag), 3);
}

TEST_F(Collect, TheLastEntryOfASetAnnouncesTheSet) {
  for (const char* name : {"地脉镇岳刃", "地脉镇岳甲", "地脉镇岳盔", "地脉镇岳坠"})
    SumSave::crt_collect.collect_complete(name, 1);
  give("地脉镇岳带", 7);
  give("地脉镇岳履", 7);
  send("press 地脉套装");
  // The page's head counts the set as its info box does.
  EXPECT_EQ(text("panel_collect/page"), "地脉套装\n收集 4/6");
  EXPECT_FALSE(Node::named("panel_collect").find("page").flag("complete"));
  // Places 0 to 3 are the entries recorded directly above; 4 and 5 are still in the bag.
  for (int place = 0; place < 6; ++place) expect_entry(place, place < 4);
  send("tap " + entries + "/#4");
  // The box shows the entry's own bonus of 50 health. The set's bonus of 500 is announced
  // separately, once the sixth entry goes in.
  EXPECT_EQ(text("panel_collect/collect_info/collect_info_text"), "地脉套装(4/6)\n生命值+50\n");
  EXPECT_THAT(put().toasts, ElementsAre("地脉镇岳带 收集成功"));
  send("tap panel_collect/collect_info/close_button");
  send("tap " + entries + "/#5");
  // The order counts: the entry's own toast comes first, then the one for the set it completes.
  EXPECT_THAT(put().toasts, ElementsAre("地脉镇岳履 收集成功",
                                        "该套装已收集,增加的属性为：生命值+500,物理攻击+10,魔法攻击+10,"
                                        "伤害加成%+1,"));
  EXPECT_THAT(text("panel_collect/collect_info/collect_info_text"), HasSubstr("地脉套装(6/6)"));
  send("tap panel_collect/collect_info/close_button");
  EXPECT_EQ(text("panel_collect/page"), "地脉套装\n收集 6/6");
  EXPECT_TRUE(Node::named("panel_collect").find("page").flag("complete"));
  expect_entry(5, true);
  restart();
  // Four entries were recorded directly and two put in from the bag, and all six must come back
  // from the save.
  EXPECT_EQ(SumSave::crt_collect.user_collect_dic.size(), 6U);
}

// The head of a set's page counts as the info box does: an entry recorded with a count other than 1 is held,
// yet does not count toward its set.
TEST_F(Collect, ASetsHeadCountsItsEntriesAsItsInfoBoxDoes) {
  for (const char* name : {"祈愿祥云刃", "祈愿祥云甲", "祈愿祥云盔"})
    SumSave::crt_collect.collect_complete(name, 1);
  // With three entries at 1 and this one at 2, four entries show as held while head and info box
  // both read 3/6.
  SumSave::crt_collect.user_collect_dic["祈愿祥云坠"] = 2;
  send("press 祈愿套装");
  EXPECT_EQ(text("panel_collect/page"), "祈愿套装\n收集 3/6");
  expect_entry(3, true);
  send("tap " + entries + "/#3");
  EXPECT_THAT(text("panel_collect/collect_info/collect_info_text"), HasSubstr("祈愿套装(3/6)"));
}

}  // namespace
}  // namespace yunxu
