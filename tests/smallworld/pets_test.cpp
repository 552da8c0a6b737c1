/*
 * Checks the pet rules and the pet view: hatching eggs, feeding, guarding, sending out and
 * releasing. Two rule functions and feed are called directly; the other tests tap the view and
 * compare its toasts and lists with the SumSave records. Eggs move from the bag to the hatching
 * list and then become pets, and a pet's state and its entry in the expedition records have to
 * change together. The view stays open between steps, so a test that changes records directly taps
 * the tab again to have them shown.
 */
#include "rules/rules/pet_grant.h"
#include "smallworld/pets/hatching_progress.h"
#include "smallworld/pets/pet_rules.h"
#include "smallworld/world_fixture.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* egg = "灵狐蛋";
constexpr int hatching_seconds = 600;

// The pet limit is 6 plus one for each ten levels, so level 29 gives 8. The expedition slots are 1
// plus one for each thirty levels, held at 3 from level 60 on.
TEST(PetRules, LimitsFollowTheWorldLevelAndEachFeedingRaisesAtMostOneLevel) {
  for (const auto& [level, pets, away] :
       {std::tuple{1, 6, 1}, {9, 6, 1}, {10, 7, 1}, {29, 8, 1}, {30, 9, 2}, {60, 12, 3}, {120, 18, 3}}) {
    EXPECT_EQ(pets::pet_limit(level), pets) << level;
    EXPECT_EQ(pets::expedition_slots(level), away) << level;
  }
  // A feeding adds 10 experience, and a level needs ten times its number. At level 3 with 25
  // experience, 35 passes the 30 needed, so the pet reaches level 4 and keeps 5.
  for (const auto& [level, exp, fed_level, fed_exp] :
       {std::tuple{1, 0, 2, 0}, {2, 10, 3, 0}, {3, 0, 3, 10}, {3, 25, 4, 5}}) {
    db_pet_vo pet;
    pet.level = level;
    pet.exp = exp;
    pets::feed(pet);
    EXPECT_EQ(std::pair(pet.level, pet.exp), std::pair(fed_level, fed_exp)) << level << " " << exp;
  }
}

class Pets : public SmallWorldTest {
 protected:
  Pets() { open_view("灵宠"); }

  // Switching tabs shows a toast of its own, so the toasts are handed back for the tests that
  // check them.
  Texts tab(int index) { return toasts(fmt::format("tap hatching_progress/btn_list/#{}", index)); }
  Texts tap_cell(int index) {
    return toasts(fmt::format("tap hatching_progress/Pet_list/Viewport/items/#{}", index));
  }
  std::string countdown() { return text("hatching_progress/Pet_info/hatching_Slider"); }
  std::string row(int attribute) {
    return text(
        fmt::format("hatching_progress/Pet_info/base_info/Scroll View/Viewport/Content/#{}", attribute));
  }
  /// The cells of the list that are highlighted, as 1 and 0 in list order.
  static std::string highlighted() {
    std::string marks;
    for (const Node& cell : Node::named("hatching_progress").find("Pet_list/Viewport/items").children())
      marks += cell.flag("selected") ? '1' : '0';
    return marks;
  }
  // The states in list order, separated by spaces: 0 is idle, 1 guards and 2 is away. Two pets
  // with the first away read "2 0".
  static std::string states() {
    return join(SumSave::crt_pet.pet_list, " ", [](const PetPtr& pet) { return pet->pet_state; });
  }
};

TEST_F(Pets, ATabWithNothingToChooseShowsItsLineInPlaceOfTheAttributesUntilThereIsSomething) {
  const struct {
    int tab;
    const char* nothing;
    const char* empty_list;
    std::function<void()> something;
  } tabs[] = {
      {0, "还没有灵宠，到【宠物蛋】里孵化一只", "数量：0/6", [] { Battle_Tool::Obtain_Pet("灵狐", 1); }},
      {1, "背包里没有宠物蛋", "数量：0",
       [] {
         give({{egg, 1}});
       }},
  };
  // The first round leaves a pet behind, which does not disturb the second, because the egg tab
  // lists only eggs.
  for (const auto& shown : tabs) {
    SCOPED_TRACE(shown.nothing);
    tab(shown.tab);
    EXPECT_EQ(text("hatching_progress/Pet_info/base_info"), shown.nothing);
    EXPECT_EQ(text("hatching_progress/Pet_list"), shown.empty_list)
        << "one message says that there is nothing";
    shown.something();
    // The records were changed behind the view, so the tab is tapped again to draw them.
    tab(shown.tab);
    EXPECT_THAT(row(0), testing::MatchesRegex("生命值\n[0-9]+"));
    EXPECT_THAT(text("hatching_progress/Pet_info/base_info"), Not(HasSubstr(shown.nothing)));
  }
}

TEST_F(Pets, HatchesAnEggOnItsTimeAcrossARestartAndGivesOnePet) {
  give({{egg, 1}});
  EXPECT_THAT(tab(1), ElementsAre("切换到宠物蛋"));
  EXPECT_EQ(text("hatching_progress/Pet_list"), "灵狐蛋\n数量：1");
  // The egg shows what its pet is worth at level 1.
  EXPECT_EQ(row(0), "生命值\n220");
  EXPECT_EQ(row(6), "物理攻击\n0 - 23");
  EXPECT_THAT(toasts("press 孵化"), ElementsAre("宠物灵狐 孵化开始"));
  // The egg leaves the bag when hatching starts, not when the pet is received.
  EXPECT_EQ(held(egg), 0);
  EXPECT_EQ(countdown(), "剩余时间：00:10:00");
  EXPECT_FALSE(sees("hatching_progress/Pet_info/pet_receive"));

  restart();
  open_view("灵宠");
  tab(1);
  EXPECT_EQ(text("hatching_progress/Pet_list"), "灵狐蛋\n孵化中\n数量：0");
  // pass waits a second of its own, so 598 seconds become 599 and one of the 600 is left.
  pass(hatching_seconds - 2);
  EXPECT_EQ(countdown(), "剩余时间：00:00:01");
  send("wait 1");
  EXPECT_EQ(countdown(), "剩余时间：00:00:00");
  // A countdown of zero does not yet make the egg due; it can be received only after a further
  // second.
  EXPECT_FALSE(pets::receive_pet()) << "not due yet";
  send("wait 1");
  EXPECT_THAT(toasts("tap hatching_progress/Pet_info/pet_receive"), IsEmpty()) << "receiving says nothing";
  EXPECT_FALSE(sees("hatching_progress/Pet_info/pet_receive"));
  ASSERT_EQ(SumSave::crt_pet.pet_list.size(), 1u);
  EXPECT_EQ(SumSave::crt_pet.pet_list[0]->petName, "灵狐");
  EXPECT_EQ(SumSave::crt_pet.pet_list[0]->quality, "1");
  EXPECT_THAT(SumSave::crt_pet.crt_pet_eggs, IsEmpty());
  EXPECT_FALSE(pets::receive_pet()) << "an egg yields one pet";
  EXPECT_EQ(SumSave::crt_achievement.user_achievements.value_or("孵化宠物", 0), 1);
  // The wildcards stand for the parts that differ from pet to pet; the name, the three numbers
  // after the second field and the closing 0 must match.
  EXPECT_EQ(saved("SELECT user_value LIKE '灵狐,%,1,1,0,%|%|%,0' FROM mo_user_pet"), "1");
}

TEST_F(Pets, TheEggListHasACellForEveryEggAndCountsThemAll) {
  give({{egg, 3}, {"玄龟蛋", 2}});
  tab(1);
  EXPECT_EQ(text("hatching_progress/Pet_list"), "灵狐蛋\n灵狐蛋\n灵狐蛋\n玄龟蛋\n玄龟蛋\n数量：5");
  EXPECT_EQ(highlighted(), "10000");
  tap_cell(3);
  EXPECT_EQ(highlighted(), "00010") << "the egg tapped, not every egg of its kind";
  EXPECT_THAT(toasts("press 孵化"), ElementsAre("宠物玄龟 孵化开始"));
  // The hatching egg takes the first cell and is left out of the count: five eggs less one give 4.
  EXPECT_EQ(text("hatching_progress/Pet_list"), "玄龟蛋\n孵化中\n灵狐蛋\n灵狐蛋\n灵狐蛋\n玄龟蛋\n数量：4");
  EXPECT_EQ(highlighted(), "10000");

  // A bag of many eggs of a kind shows a page of them, and the last tells how many it stands for.
  constexpr int most = hatching_progress::most_cells_per_egg;
  give({{egg, 23}});
  tab(1);
  const Node cells = Node::named("hatching_progress").find("Pet_list/Viewport/items");
  const auto count_on = [&](int cell) { return cells.child(cell).find("count").text("text"); };
  // One cell for the hatching egg, the full page of 灵狐蛋 and one for the 玄龟蛋 still in the bag.
  ASSERT_EQ(cells.child_count(), 1 + most + 1);
  EXPECT_EQ(count_on(0), "孵化中");
  EXPECT_EQ(count_on(most - 1), "");
  // There are 26 灵狐蛋, and each cell before the last stands for one. If a page held 20 cells, the
  // last would stand for 26 - 20 + 1 = 7.
  EXPECT_EQ(count_on(most), fmt::format("×{}", 26 - most + 1));
  EXPECT_EQ(text("hatching_progress/Pet_list/Text"), "数量：27");
}

TEST_F(Pets, RefusesAHatchWhileAnotherHatchesWithoutAnEggOrAtTheLimitAndNeverPaysForAnEggOfNoPet) {
  // The content no longer hatches anything from this egg.
  db.sql("DELETE FROM db_pet WHERE petName = '灵狐'");
  // The content is loaded again here; until then the deleted pet would still be known.
  restart();
  give({{egg, 1}, {"玄龟蛋", 2}});
  open_view("灵宠");
  tab(1);
  EXPECT_THAT(toasts("press 孵化"), ElementsAre("该宠物蛋无法孵化"));
  EXPECT_EQ(text("hatching_progress/Pet_info/base_info"), "该宠物蛋无法孵化");
  EXPECT_EQ(held(egg), 1);
  tap_cell(1);
  EXPECT_THAT(toasts("press 孵化"), ElementsAre("宠物玄龟 孵化开始"));
  // The hatching egg comes first, then the bag's.
  EXPECT_EQ(text("hatching_progress/Pet_list"), "玄龟蛋\n孵化中\n灵狐蛋\n玄龟蛋\n数量：2");
  tap_cell(2);
  EXPECT_THAT(toasts("press 孵化"), ElementsAre("宠物玄龟 正在孵化"));
  EXPECT_EQ(held("玄龟蛋"), 1);

  // An egg of a pet that the content has lost blocks no other, and is kept.
  SumSave::crt_pet.crt_pet_eggs = {"灵狐," + SumSave::nowtime.text()};
  EXPECT_EQ(pets::start_hatching("玄龟蛋"), pets::HatchStart::started);
  EXPECT_EQ(SumSave::crt_pet.crt_pet_eggs.size(), 2u);
  SumSave::crt_pet.crt_pet_eggs.clear();
  for (int i = 0; i < 6; ++i) Battle_Tool::Obtain_Pet("玄龟", 1);
  tab(1);
  // Only the 灵狐蛋 is left in the bag, and six pets reach the limit of level 1. The toast names the
  // limit and not the egg, so the limit is checked first.
  EXPECT_THAT(toasts("press 孵化"), ElementsAre("宠物数量已满"));
  // Room is made for a pet and the last egg taken away, so that the missing egg is the only reason
  // left to refuse.
  SumSave::crt_pet.pet_list.pop_back();
  SumSave::crt_bag_resources.change({{egg, -1}});
  tab(1);
  EXPECT_THAT(toasts("press 孵化"), ElementsAre("请选择需要孵化的宠物"));
}

TEST_F(Pets, FeedsGuardsSendsOutAndReleasesPetsAndAnAwayPetLeavesItsExpeditionWhenItStops) {
  Battle_Tool::Obtain_Pet("灵狐", 1);
  Battle_Tool::Obtain_Pet("玄龟", 1);
  const auto& owned = SumSave::crt_pet.pet_list;
  ASSERT_EQ(owned.size(), 2u);
  EXPECT_NE(owned[0]->identity(), owned[1]->identity()) << "granted within one reading of the server's time";
  give({{"宠物口粮", 1}});
  tab(0);
  EXPECT_EQ(text("hatching_progress/Pet_list"), "灵狐lv:1\n玄龟lv:1\n数量：2/6");
  EXPECT_THAT(toasts("press 喂养"), ElementsAre("喂养成功,宠物 灵狐等级lv：2经验：0/20"));
  // Without food nothing is fed and nothing is said.
  EXPECT_THAT(toasts("press 喂养"), IsEmpty());
  EXPECT_EQ(std::pair(owned[0]->level, owned[0]->exp), std::pair(2, 0));
  EXPECT_EQ(text("hatching_progress/Pet_list/Viewport/items/#0"), "灵狐lv:2");

  EXPECT_EQ(highlighted(), "10") << "feeding keeps the highlight";
  EXPECT_THAT(toasts("press 守护"), ElementsAre("当前宠物已开始守护"));
  EXPECT_EQ(highlighted(), "00") << "after an action no cell is highlighted until one is tapped";
  EXPECT_THAT(toasts("press 探险"), ElementsAre("当前宠物已开始探险")) << "the pet stays selected";
  EXPECT_EQ(states(), "2 0");
  send("press 守护");
  tap_cell(1);
  EXPECT_EQ(highlighted(), "01");
  send("press 守护");
  // Only one pet guards at a time: when the second takes over, the first falls back to idle.
  EXPECT_EQ(states(), "0 1");
  tap_cell(0);
  EXPECT_THAT(toasts("press 探险"), ElementsAre("当前宠物已开始探险"));
  tap_cell(1);
  // Level 1 has a single slot. A refused pet keeps its state, so the second goes on guarding.
  EXPECT_THAT(toasts("press 探险"), ElementsAre("当前探险队伍已满，请先完成探险"));
  EXPECT_EQ(states(), "2 1");
  EXPECT_TRUE(SumSave::crt_explore.dic.contains(owned[0]->identity()));
  tap_cell(0);
  send("press 守护");
  // Guarding again takes the first pet off its expedition and relieves the second in the same
  // press.
  EXPECT_EQ(states(), "1 0");
  EXPECT_THAT(SumSave::crt_explore.dic, IsEmpty());

  tap_cell(1);
  send("press 探险");
  const std::string released = owned[1]->identity();
  EXPECT_THAT(toasts("press 丢弃"), ElementsAre("宠物玄龟已丢弃", "切换到宠物"));
  // Releasing a pet that is away must remove its expedition too, or the entry would point to no
  // pet.
  EXPECT_THAT(SumSave::crt_explore.dic, IsEmpty());
  EXPECT_EQ(SumSave::crt_achievement.user_achievements.value_or("放生宠物", 0), 1);

  restart();
  ASSERT_EQ(SumSave::crt_pet.pet_list.size(), 1u);
  EXPECT_EQ(SumSave::crt_pet.pet_list[0]->level, 2);
  EXPECT_EQ(states(), "1");
  EXPECT_THAT(SumSave::crt_explore.dic, IsEmpty());
  open_view("农庄");
  EXPECT_EQ(text("show_plant/pet_guard"), "守护兽\n灵狐lv:2");
}

}  // namespace
}  // namespace yunxu
