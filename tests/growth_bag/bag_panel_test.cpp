// The bag and the item window, played through taps on a loaded character.
#include "bag_fixture.h"
#include "growth/bag/panel_equip.h"

namespace yunxu {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Parent of the tiles on each tab of the bag. A child is addressed by its place from 0, so "/#0"
// is the first tile, and the places behind a removed item move up by one.
const std::string tiles = "panel_bag/bg_main/show_bag/Scroll View/Viewport/Content";

class Bag : public BagTest {
 protected:
  explicit Bag(const std::string& content = "") : BagTest(content) {}

  void open() {
    open_bag();
    send("confirm");
  }
};

TEST_F(Bag, WearCompareLockSellAndTakeOffStayAfterARestart) {
  const ItemPtr jade = give("寒玉剑", 5);
  const ItemPtr bamboo = give("青竹剑", 3);
  open();

  send("tap " + tiles + "/#0");
  send("press 穿戴");
  EXPECT_THAT(names(SumSave::crt_euqip), ElementsAre("寒玉剑"));
  // The fixture starts counting once the character is loaded, so this 1 comes from wearing alone;
  // giving the swords and opening the bag add nothing.
  EXPECT_EQ(recomputed, 1);
  EXPECT_TRUE(sees("panel_bag/bg_main/bag_equips/slots/武器/bag_item"));

  // The bag item's card stands beside the card of what is worn in its place.
  send("tap " + tiles + "/#0");
  // The two cards together hold as many texts as their parent, so there is no third card and no
  // text outside them.
  EXPECT_EQ(
      send("texts panel_equip/bg_main").texts.size(),
      send("texts panel_equip/bg_main/#0").texts.size() + send("texts panel_equip/bg_main/#1").texts.size());
  EXPECT_THAT(text("panel_equip/bg_main/#0/show_name"), "青竹剑");
  EXPECT_THAT(text("panel_equip/bg_main/#1/show_name"), "寒玉剑");
  // Wearing into a filled place swaps: the worn sword goes back to the bag in the same step, and
  // the totals are computed once, not once for each sword.
  send("press 穿戴");
  EXPECT_THAT(names(SumSave::crt_euqip), ElementsAre("青竹剑"));
  EXPECT_THAT(names(SumSave::crt_bag), ElementsAre("寒玉剑"));
  EXPECT_EQ(recomputed, 2);

  // A locked item can still be sold on its own.
  send("tap " + tiles + "/#0");
  send("press 锁定");
  // Read through the pointer from the start of the test, so the sword must still be the same
  // object after going from the bag to the hero and back.
  EXPECT_TRUE(jade->locked());
  EXPECT_TRUE(sees(tiles + "/#0/icon/lock"));
  const int64_t pearls = held(currency_unit::灵珠);
  send("tap " + tiles + "/#0");
  EXPECT_THAT(send("press 出售").toasts, ElementsAre("出售成功 获得灵珠695"));
  EXPECT_EQ(held(currency_unit::灵珠), pearls + 695);
  EXPECT_THAT(SumSave::crt_bag, IsEmpty());

  send("tap panel_bag/bg_main/bag_equips/slots/武器/bag_item");
  send("press 卸下");
  EXPECT_THAT(SumSave::crt_euqip, IsEmpty());
  // The count was 2 before the lock and the sale, so neither of them recomputed the totals; only
  // taking the sword off did.
  EXPECT_EQ(recomputed, 3);
  EXPECT_FALSE(sees("panel_bag/bg_main/bag_equips/slots/武器/bag_item"));

  send("tap " + tiles + "/#0");
  send("press 穿戴");
  // Loading builds new items, so what was worn is compared by its text and not by its pointer.
  const std::string worn = bamboo->User_value;
  restart();
  EXPECT_THAT(texts_of(SumSave::crt_euqip), ElementsAre(worn));
  EXPECT_THAT(SumSave::crt_bag, IsEmpty());
  EXPECT_EQ(held(currency_unit::灵珠), pearls + 695);
}

TEST_F(Bag, OneKeyActionsSpareLockedItemsAndAFullBagOpensToItsLastTile) {
  // The four items differ in what spares them: quality 7 and unlocked, quality 7 but locked,
  // quality 6, and quality 0. Only the first may be broken down, and only the locked one may
  // outlast the sale.
  give("寒玉剑", 7);
  const ItemPtr kept = give("紫霄剑", 7, 2, true);
  give("青竹剑", 6);
  SumSave::crt_bag.push_back(tool_Categoryt::crate_equip("凡铁剑", 0, nullptr));
  open();
  EXPECT_EQ(text("panel_bag/bg_main/show_bag/function_list/page_info"), "4/120");

  send("press 一键分解");
  EXPECT_THAT(send("confirm").boxes.at(1).text, "获得绝世碎片 * 2");
  EXPECT_EQ(SumSave::crt_bag_resources.count("绝世碎片"), 2);
  EXPECT_THAT(names(SumSave::crt_bag), ElementsAre("紫霄剑", "青竹剑", "凡铁剑"));
  // The locked sword of quality 7 is still in the bag, yet the second run finds nothing, so a lock
  // counts as not being there to break down.
  send("press 一键分解");
  EXPECT_THAT(send("confirm").toasts, ElementsAre("暂无可分解装备"));

  const int64_t pearls = held(currency_unit::灵珠);
  send("press 一键出售");
  EXPECT_THAT(send("confirm").toasts, ElementsAre("出售成功，获得灵珠 205"));
  EXPECT_EQ(held(currency_unit::灵珠), pearls + 205);
  EXPECT_THAT(SumSave::crt_bag, ElementsAre(kept));

  restart();
  EXPECT_THAT(texts_of(SumSave::crt_bag), ElementsAre(kept->User_value));
  EXPECT_EQ(SumSave::crt_bag_resources.count("绝世碎片"), 2);

  while (count_of(SumSave::crt_bag) < SumSave::crt_resources.bag_capacity()) give("凡铁剑", 1);
  open();
  EXPECT_EQ(text("panel_bag/bg_main/show_bag/function_list/page_info"), "120/120");
  // Places count from 0, so #119 is the last of 120 tiles: the kept sword, loaded first, and the
  // 119 plain ones that filled the bag.
  send("tap " + tiles + "/#119");
  EXPECT_EQ(text("panel_equip/bg_main/#0/show_name"), "凡铁剑");
  send("tap close_button");
  // The tiles stay from one drawing to the next, but leave with their tab.
  send("press 材料");
  // The one child is the stack of shards; none of the 120 equipment tiles may remain under this
  // tab.
  EXPECT_EQ(Node::named("panel_bag").find("bg_main/show_bag/Scroll View/Viewport/Content").child_count(), 1);
  send("press 装备");
  // Tile 0 is the locked sword, which its own sale button still sells, taking the bag from 120 to
  // 119.
  send("tap " + tiles + "/#0");
  send("press 出售");
  EXPECT_EQ(Node::named("panel_bag").find("bg_main/show_bag/Scroll View/Viewport/Content").child_count(),
            119);
  EXPECT_EQ(text("panel_bag/bg_main/show_bag/function_list/page_info"), "119/120");
}

TEST_F(Bag, AnItemThatLeftTheBagMeanwhileIsNotSoldOrWorn) {
  const ItemPtr jade = give("寒玉剑", 5);
  open();
  for (const char* action : {"出售", "穿戴"}) {
    send("tap " + tiles + "/#0");
    // The item window is already open on the sword when it leaves the bag, so the action has to
    // look for it again when pressed instead of relying on what the window was opened with.
    std::erase(SumSave::crt_bag, jade);
    const int64_t pearls = held(currency_unit::灵珠);
    EXPECT_THAT(send(std::string("press ") + action).toasts, ElementsAre(std::string(item_gone))) << action;
    EXPECT_EQ(held(currency_unit::灵珠), pearls);
    EXPECT_THAT(SumSave::crt_euqip, IsEmpty());
    // Puts the sword back and draws the bag again, so that the second action also starts from a
    // tile to tap.
    SumSave::crt_bag.push_back(jade);
    open();
  }
}

TEST_F(Bag, TheHaloRingShowsEachElementOfTheDestinyPlatform) {
  // Each value v shows as halo_(v+1), and equal values keep a halo each: 0, 0, 1, 2, 2 gives 1, 1,
  // 2, 3, 3.
  SumSave::crt_hero.tianming_Platform = {0, 0, 1, 2, 2};
  open();
  const Node ring = Node::named("panel_bag").find("bg_main/bag_equips/tianming_Platform");
  const auto halos = ring.children();
  ASSERT_EQ(halos.size(), 5U);
  EXPECT_THAT(ArrayHelper::Select(halos, &Node::name),
              ElementsAre("halo_1", "halo_1", "halo_2", "halo_3", "halo_3"));
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(halos[i].rotation(), 15.f * i);
    // The value 1 occurs once and its halo has alpha 0.2; 0 and 2 occur twice and theirs have 0.4.
    // The ring turns 15 degrees from one halo to the next.
    EXPECT_NEAR(halos[i].alpha(), i == 2 ? 0.2 : 0.4, 1e-6);
  }
}

class BagMaterials : public Bag {
 protected:
  // No item of the shipped content teaches a pet its skill yet.
  BagMaterials() : Bag("UPDATE db_stditems SET StdMode = '宠物技能' WHERE Name = '逍遥游';") {
    // Runs after the base class has loaded the character, so loading does not replace these
    // stacks. The tests tap them by this order: 裂空斩 is #0, 逍遥游 #1 and 灵谷 #2.
    SumSave::crt_bag_resources.change({{"裂空斩", 3}, {"逍遥游", 1}, {"灵谷", 5}});
  }

  void open_materials() {
    open();
    send("press 材料");
  }
  // Tells whether the open material window offers a button; "confirm" is the one to use the item,
  // "discard" the one to throw it away.
  bool can(const std::string& button) { return sees("Show_Material/btn_list/" + button); }
};

TEST_F(BagMaterials, ABookTeachesOnceAndTakesItsWholeStack) {
  open_materials();
  send("tap " + tiles + "/#0");
  EXPECT_THAT(text("Show_Material/base_info"), HasSubstr("存量 ： 3"));
  EXPECT_THAT(send("press 使用").toasts, ElementsAre("获得技能 裂空斩", "使用成功"));
  // One use takes all three books, though the skill is learned once.
  EXPECT_EQ(SumSave::crt_bag_resources.count("裂空斩"), 0);
  EXPECT_THAT(ArrayHelper::Select(SumSave::crt_skills, &base_skill_vo::skillname), ElementsAre("裂空斩"));

  // A book of a skill that the hero has stays.
  SumSave::crt_bag_resources.change({{"裂空斩", 1}});
  open_materials();
  // The emptied stack left the list, so the new book comes in at the end, behind 逍遥游 and 灵谷.
  send("tap " + tiles + "/#2");
  EXPECT_THAT(send("press 使用").toasts, ElementsAre("已拥有该技能"));
  EXPECT_EQ(SumSave::crt_bag_resources.count("裂空斩"), 1);
  EXPECT_TRUE(sees("Show_Material"));

  restart();
  EXPECT_THAT(ArrayHelper::Select(SumSave::crt_skills, &base_skill_vo::skillname), ElementsAre("裂空斩"));
  EXPECT_EQ(SumSave::crt_bag_resources.count("裂空斩"), 1);
}

TEST_F(BagMaterials, APetSkillBookCanOnlyBeThrownAwayAndAPlainMaterialNeither) {
  open_materials();
  send("tap " + tiles + "/#1");
  EXPECT_FALSE(can("confirm"));
  EXPECT_THAT(send("press 丢弃").toasts, ElementsAre("丢弃成功"));
  EXPECT_EQ(SumSave::crt_bag_resources.count("逍遥游"), 0);

  open_materials();
  // With the pet's book gone, 灵谷 has moved up from #2 to #1.
  send("tap " + tiles + "/#1");
  EXPECT_EQ(text("Show_Material/show_name"), "灵谷");
  EXPECT_FALSE(can("confirm"));
  EXPECT_FALSE(can("discard"));
}

TEST_F(BagMaterials, CellsStayWhenTheBagOpensAgainAndShowWhatCameMeanwhile) {
  open_materials();
  const Node content = Node::named("panel_bag").find("bg_main/show_bag/Scroll View/Viewport/Content");
  // Keeps the nodes themselves, so that the later comparisons tell a reused cell from a new one
  // that looks the same.
  const std::vector<Node> cells = content.children();
  ASSERT_EQ(cells.size(), 3U);

  // Loot while the bag is closed: a new stack, and more of one held.
  send("tap close_button");
  SumSave::crt_bag_resources.change({{"灵谷", 2}, {"天麻", 4}});
  // Opens without pressing a tab: the bag comes back on the materials, where it was left.
  open();
  EXPECT_EQ(text("panel_bag/bg_main/show_bag/function_list/page_info"),
            "4/" + to_text(SumSave::crt_resources.pages.at(user_base_Resources_vo::bag_page)));
  ASSERT_EQ(content.child_count(), 4);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(content.child(i), cells[i]);
  // The 5 held and the 2 that came add up in the same stack and cell, while 天麻 gets a fourth cell.
  EXPECT_EQ(text(tiles + "/#2/base_info"), "7");
  send("tap " + tiles + "/#3");
  EXPECT_EQ(text("Show_Material/show_name"), "天麻");

  // A cell that showed a material shows a pill under the pills' tab, and a tap on it offers the pill.
  send("tap close_button");
  SumSave::crt_seeds.Set({"培元丹", "2030-01-01 12:00:00", "8"});
  send("press 消耗品");
  ASSERT_EQ(content.child_count(), 1);
  EXPECT_EQ(content.child(0), cells[0]);
  EXPECT_EQ(text(tiles + "/#0/base_info"), "1");
  send("tap " + tiles + "/#0");
  EXPECT_THAT(text("Show_Material/base_info"), HasSubstr("剩余次数 0/10"));
}

TEST_F(BagMaterials, APillCountsUpToItsLimitWhichIsTestedWhenItIsTaken) {
  SumSave::crt_seeds.Set({"培元丹", "2030-01-01 12:00:00", "8"});
  SumSave::crt_seeds.Set({"培元丹", "2030-01-01 12:00:00", "9"});
  open();
  send("press 消耗品");
  send("tap " + tiles + "/#0");
  EXPECT_THAT(text("Show_Material/base_info"), HasSubstr("剩余次数 0/10"));
  EXPECT_THAT(send("press 使用").toasts, ElementsAre("使用成功"));
  // The list holds the pills taken and the sum of their values: one pill, worth 8. The pill set
  // first is used first, which leaves the one worth 9.
  EXPECT_THAT(SumSave::crt_seeds.useList.at("培元丹"), ElementsAre(1, 8));
  EXPECT_EQ(recomputed, 1);

  send("tap " + tiles + "/#0");
  // Changed behind the open window, which was drawn when one pill had been taken. The refusal
  // therefore comes from a test made at the press, and the pill is not used up.
  SumSave::crt_seeds.useList["培元丹"] = {10, 80};
  EXPECT_THAT(send("press 使用").toasts, ElementsAre("该丹药已达服用上限"));
  EXPECT_EQ(SumSave::crt_seeds.seedList.size(), 1U);
  open();
  send("tap " + tiles + "/#0");
  // Drawn again at 10 of 10, the window no longer offers the use, but the pill can still be thrown
  // away.
  EXPECT_FALSE(can("confirm"));
  send("press 丢弃");
  EXPECT_THAT(SumSave::crt_seeds.seedList, IsEmpty());

  restart();
  EXPECT_THAT(SumSave::crt_seeds.useList.at("培元丹"), ElementsAre(10, 80));
  EXPECT_THAT(SumSave::crt_seeds.seedList, IsEmpty());
}

}  // namespace
}  // namespace yunxu
