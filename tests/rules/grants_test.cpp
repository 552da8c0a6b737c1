// Grants of currencies, experience, items and reward strings, and the owned-item and owned-skill texts.
#include "rules/rules/grants.h"
#include "rules/rules/attribute_units.h"
#include "rules/rules/combat_statistics.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/obtain_int.h"
#include "rules/rules/owned_texts.h"
#include "rules/rules/pet_grant.h"
#include "rules/rules_fixture.h"

namespace yunxu {
namespace {

using enum enum_skill_attribute_list;
using testing::ElementsAre;
using testing::Pair;

// Needs nothing beyond RulesTest. Most tests compare balances or the bag's stored text before and
// after a grant.
class Grants : public RulesTest {};

TEST_F(Grants, CurrenciesTakeTheirBonusOnlyWithIt) {
  struct Case {
    const char* what;
    currency_unit unit;
    int64_t value;
    // State 2 asks for the bonus and 1 pays the plain value.
    int state;
    // Runs after the player is cleared and before the balance is read, so what it puts in is not
    // counted as gained.
    std::function<void()> setup;
    int64_t gained;
  };
  // Opens a small world whose energy ceiling is 1000 and fills in a starting amount. The ceiling
  // does not hold this setup back, which lets one case begin at 1100.
  const auto open_world = [](int held_energy) {
    return [held_energy] {
      SumSave::db_lvs.word_lv_max_value = {0, 1000};
      SumSave::crt_world.emplace();
      SumSave::crt_user_unit.verify_data(currency_unit::灵气, held_energy);
    };
  };
  // With 25 %, 1000 becomes 1250, and 10 with 10 % becomes 11. From 950, a grant of 200 is cut to
  // the 50 that fit under the ceiling; above the ceiling the gain is 0, and nothing is taken away.
  // The ceiling applies with state 2 and an open world, not to a plain grant.
  const Case cases[] = {
      {"灵珠 with 25 %", currency_unit::灵珠, 1000, 2, [] { bonus(灵珠收益, 25); }, 1250},
      {"灵珠 plain", currency_unit::灵珠, 1000, 1, [] { bonus(灵珠收益, 25); }, 1000},
      {"灵珠 with a list too short", currency_unit::灵珠, 1000, 2, [] { bonus(经验加成, 5); }, 1000},
      {"历练 with 20 %", currency_unit::历练, 1000, 2, [] { bonus(人物历练, 20); }, 1200},
      {"试炼积分 with 10 %", currency_unit::试炼积分, 10, 2, [] { bonus(试练塔积分, 10); }, 11},
      {"魔丸 has no bonus", currency_unit::魔丸, 500, 2, [] { bonus(灵珠收益, 25); }, 500},
      {"离线积分 has no bonus", currency_unit::离线积分, 500, 2, [] { bonus(人物历练, 25); }, 500},
      {"灵气 up to the ceiling", currency_unit::灵气, 200, 2, open_world(950), 50},
      {"灵气 at the ceiling", currency_unit::灵气, 200, 2, open_world(1000), 0},
      {"灵气 above the ceiling", currency_unit::灵气, 200, 2, open_world(1100), 0},
      {"灵气 plain", currency_unit::灵气, 200, 1, open_world(950), 200},
      {"灵气 without a world", currency_unit::灵气, 200, 2, [] {}, 200},
  };
  for (const Case& c : cases) {
    // Starts each case from a cleared player with zero balances, so the bonus or world of one case
    // does not reach the next.
    SumSave::clear_player();
    SumSave::crt_user.uid = "u";
    SumSave::crt_user_unit.Init("0,0,0,0,0,0,");
    c.setup();
    const int64_t before = held(c.unit);
    Battle_Tool::Obtain_Unit(c.unit, c.value, c.state);
    EXPECT_EQ(held(c.unit) - before, c.gained) << c.what;
  }
  EXPECT_TRUE(is_queued(Mysql_Table_Name::mo_user));
}

TEST_F(Grants, AmountsNeverOverflowIntoNegatives) {
  bonus(灵珠收益, 100);
  // Doubled by the 100 % bonus this would pass the 64-bit maximum, so the balance stops there. The
  // next grant finds it full and must not wrap round.
  Battle_Tool::Obtain_Unit(currency_unit::灵珠, std::numeric_limits<int64_t>::max() / 2 + 10, 2);
  Battle_Tool::Obtain_Unit(currency_unit::灵珠, std::numeric_limits<int64_t>::max(), 1);
  EXPECT_EQ(held(currency_unit::灵珠), std::numeric_limits<int64_t>::max());

  // 2,000,000,000 × 2 is above the largest int, 2,147,483,647, so the bag's count stops at that.
  // The 魔丸 product, 4 × 10^18, still fits in 64 bits and is paid in full.
  Battle_Tool::Obtain_result("仙丹*2000000000*2", 2);
  Battle_Tool::Obtain_result("仙丹*2000000000*2", 1);
  Battle_Tool::Obtain_result("魔丸*2000000000*4", 2000000000);
  EXPECT_EQ(SumSave::crt_bag_resources.count("仙丹"), std::numeric_limits<int>::max());
  EXPECT_EQ(held(currency_unit::魔丸), int64_t{2000000000} * 2000000000);
}

TEST_F(Grants, ExperienceWithItsBonusIsCountedInTheStatistics) {
  bonus(经验加成, 50);
  // Both copies of the experience begin at 7 and have to move together: 7 + 300 × 1.5 = 457.
  SumSave::crt_hero.hero_Exp = SumSave::crt_MaxHero.Exp = 7;
  Battle_Tool::Obtain_Exp(300, 1);
  EXPECT_EQ(SumSave::crt_hero.hero_Exp, 457);
  EXPECT_EQ(SumSave::crt_MaxHero.Exp, 457);
  EXPECT_EQ(Combat_statistics::exp, 450);
  // The states are the reverse of Obtain_Unit's: 1 carries the bonus and is counted in the
  // statistics, while 2 adds the plain 300 and leaves the statistics at 450.
  Battle_Tool::Obtain_Exp(300, 2);
  EXPECT_EQ(SumSave::crt_hero.hero_Exp, 757);
  EXPECT_EQ(Combat_statistics::exp, 450);
  // Two grants leave a single entry in the queue.
  EXPECT_EQ(queued(), Texts{"mo_user_hero"});
}

TEST_F(Grants, RewardStringsGrantByTheirType) {
  SumSave::crt_bag_resources.Init("石 1");
  // A reward reads name, amount and type, and the second argument multiplies the amount: 3 × 2 =
  // 6. Type 2 goes to the bag, where 石 grows from 1 to 5.
  Battle_Tool::Obtain_result("灵草*3*2", 2);
  Battle_Tool::Obtain_result(RewardString{"石", 4, 2}, 1);
  EXPECT_EQ(SumSave::crt_bag_resources.GetData(), "石 5,灵草 6");
  // The stored resource text is brought up to date with the bag by the grant itself.
  EXPECT_EQ(SumSave::crt_resources.material_value, "石 5,灵草 6");

  Battle_Tool::Obtain_result("灵珠*5*3", 3);
  Battle_Tool::Obtain_result("魔丸*7*4", 2);
  EXPECT_EQ(held(currency_unit::灵珠), 15);
  EXPECT_EQ(held(currency_unit::魔丸), 14);

  // Type 5 adds a hero's name. The count of 3 does not repeat it, but separate grants of the same
  // hero do, as 琉璃 shows.
  Battle_Tool::Obtain_result("昭月*1*5", 3);
  EXPECT_EQ(SumSave::crt_hero.hero_value, "昭月");
  Battle_Tool::Obtain_result("琉璃*1*5", 1);
  Battle_Tool::Obtain_result("琉璃*1*5", 1);
  EXPECT_EQ(SumSave::crt_hero.hero_value, "昭月,琉璃,琉璃");

  // 灵气 needs the small world, and then is not held to its ceiling.
  Battle_Tool::Obtain_result("灵气*10*6", 2);
  EXPECT_EQ(held(currency_unit::灵气), 0);
  EXPECT_THAT(toasts, ElementsAre("小世界未激活"));
  SumSave::crt_world.emplace();
  SumSave::db_lvs.word_lv_max_value = {5, 5};
  // Pays 10 × 2 = 20 although the ceiling is 5.
  Battle_Tool::Obtain_result("灵气*10*6", 2);
  EXPECT_EQ(held(currency_unit::灵气), 20);

  // Nothing for no reward, an unknown type or a text of another form.
  const std::string before = SumSave::crt_user_unit.Set_data() + SumSave::crt_bag_resources.GetData();
  // In turn: no reward, an unknown type, too few parts, an amount that is no number, and an empty
  // text. Each must leave balances and bag as they were.
  for (const char* nothing : {"0", "灵草*3*9", "灵草*3", "灵草*三*2", ""})
    Battle_Tool::Obtain_result(nothing, 1);
  EXPECT_EQ(SumSave::crt_user_unit.Set_data() + SumSave::crt_bag_resources.GetData(), before);
}

TEST_F(Grants, PendingGainsTakeTheFirstFreeKeyAndLeaveNoTrace) {
  EXPECT_EQ(Obtain_Int::Add(1, "a", 1), 1);
  EXPECT_EQ(Obtain_Int::Add(1, "b", 2), 2);
  EXPECT_EQ(Obtain_Int::Add(1, "c", 3), 3);
  // Get hands over the entry and forgets it, so key 2 is free again and the next Add takes it
  // before going on to 4.
  EXPECT_THAT(Obtain_Int::Get(2), ElementsAre(Pair("b", 2)));
  EXPECT_EQ(Obtain_Int::Add(1, "d", 4), 2);
  EXPECT_THAT(Obtain_Int::Get(9), testing::IsEmpty());

  Battle_Tool::Obtain_Resources(3);
  // The first call used the entry up, so this repeat pays nothing and the bag stays at 3.
  Battle_Tool::Obtain_Resources(3);
  EXPECT_EQ(SumSave::crt_bag_resources.GetData(), "c 3");
}

TEST_F(Grants, OwnedItemsAndSkillsReadFromTheirTables) {
  SumSave::db_stditems.resize(2);
  SumSave::db_stditems[0].Name = "木剑";
  SumSave::db_stditems[0].price = 7;
  // Two rows share a name; the price of 7 shows that the first one is used.
  SumSave::db_stditems[1].Name = "木剑";
  const ItemPtr sword = tool_Categoryt::Read_Bag("木剑 3 2 1,9 5,6 1");
  EXPECT_EQ(sword->price, 7);
  EXPECT_EQ(sword->User_value, "木剑 3 2 1,9 5,6 1");
  // A bare name, an item that the table lacks and an empty text give an item with an empty name,
  // never a null pointer.
  for (const char* empty : {"木剑", "铁剑 0 1 1 1 0", ""}) {
    EXPECT_EQ(tool_Categoryt::Read_Bag(empty)->Name, "") << empty;
    EXPECT_EQ(tool_Categoryt::Read_Bag(empty)->User_value, "") << empty;
  }
  EXPECT_EQ(Battle_Tool::Equip_User_Value({"木剑", "0", "1", "3", "9", "0"}), "木剑 0 1 3 9 0");

  SumSave::db_skills.resize(1);
  SumSave::db_skills[0].skillname = "火球";
  SumSave::db_skills[0].skill_max_lv = 9;
  SumSave::GreenhandGuide_TotalTasks = {{1003, {}}};
  SumSave::GreenhandGuide_TotalTasks.find(1003)->progress = 5;
  // Makes skill creation the guide's current task, so both calls below count towards it: 2 of 5.
  SumSave::crt_greenhand.crt_task = 1003;
  // The flag picks the starting level: true gives 1, false gives the skill's highest, 9.
  EXPECT_EQ(tool_Categoryt::crate_skill("火球", true)->User_value(), "火球 1 0 0");
  EXPECT_EQ(tool_Categoryt::crate_skill("火球", false)->User_value(), "火球 9 0 0");
  EXPECT_EQ(SumSave::crt_greenhand.crt_progress, 2);
  EXPECT_EQ(tool_Categoryt::Read_skill("火球 4 1 30")->level(), 4);
  // An unknown skill or a text that is too short also yields an object with an empty name.
  EXPECT_EQ(tool_Categoryt::Read_skill("冰锥 4 1 30")->skillname, "");
  EXPECT_EQ(tool_Categoryt::Read_skill("火球")->skillname, "");
}

TEST_F(Grants, TheGuideCountsOnlyItsCurrentTaskUpToItsTarget) {
  SumSave::GreenhandGuide_TotalTasks = {{1005, {}}, {1006, {}}};
  SumSave::GreenhandGuide_TotalTasks.find(1005)->progress = 3;
  SumSave::crt_greenhand.crt_task = 1005;
  SumSave::crt_greenhand.crt_progress = 2;
  // Not the current task, so it counts nothing. The next call brings 2 up to the target of 3, and
  // the last one is held there.
  tool_Categoryt::Base_Task(1006);
  tool_Categoryt::Base_Task(1005);
  tool_Categoryt::Base_Task(1005);
  EXPECT_EQ(SumSave::crt_greenhand.crt_progress, 3);
  EXPECT_TRUE(SumSave::wirtes.entries.empty());
}

TEST_F(Grants, AttributeUnits) {
  // Several pairs sit on either side of a border: 17 and 18, 114 and 115, 410 and 411. A code
  // without a unit, even a negative one, gives an empty text.
  const std::pair<int, const char*> cases[] = {{116, "/10s"}, {521, "h"}, {523, "h"}, {508, ""},  {25, "%"},
                                               {17, ""},      {18, "%"},  {115, "%"}, {114, ""},  {522, "%"},
                                               {0, ""},       {411, "%"}, {410, ""},  {520, "%"}, {-1, ""}};
  for (const auto& [code, unit] : cases) EXPECT_EQ(tool_Categoryt::Obtain_unit(code), unit) << code;
}

TEST_F(Grants, APetIsRolledForItsLevel) {
  SumSave::db_pet.resize(1);
  db_pet_vo& pattern = SumSave::db_pet[0];
  pattern.petName = "灵狐";
  pattern.level = 2;
  pattern.pet_explore = "灵草 1 1/2";
  pattern.petEggsName = "灵狐蛋";
  pattern.hatchingTime = 600;
  pattern.hero_type = 2;
  pattern.hero_talent = "灵巧";
  pattern.crate_value = "100 0 ";
  pattern.up_value = "10";
  pattern.up_base_value = "";
  pattern.GetNumerical();
  // The dictionary points into db_pet, so that vector must not grow or be cleared while the entry
  // is in use.
  SumSave::db_pet_dic = {{"灵狐", &pattern}};
  SumSave::crt_world.emplace().World_Lv = 12;

  // Level 3 rolls with m = 40: [b × 40 / 50, b × 40 / 25).
  const ScriptedDraws draws{120, 0, 10};
  Battle_Tool::Obtain_Pet("灵狐", 3);
  // A name that the dictionary lacks adds no pet, so the list still holds one.
  Battle_Tool::Obtain_Pet("失传的兽", 3);
  ASSERT_EQ(SumSave::crt_pet.pet_list.size(), 1u);
  const db_pet_vo& pet = *SumSave::crt_pet.pet_list[0];
  // For level 3 the base 100 draws from [80, 160) and gets 120. Base 0 stays 0, and the growth of
  // 10 draws from [8, 16) and gets 10. Each number is written with a space after it, which is why
  // the split values end in an empty one.
  EXPECT_EQ(pet.crate_value, "120 0 ");
  EXPECT_EQ(pet.up_value, "10 ");
  EXPECT_EQ(pet.up_base_value, "");
  EXPECT_THAT(pet.crate_values, ElementsAre("120", "0", ""));
  // The level asked for becomes the quality, while the pet's own level comes from the template.
  EXPECT_EQ(pet.quality, "3");
  EXPECT_EQ(pet.level, 2);
  EXPECT_EQ(pet.pet_state, "0");
  EXPECT_EQ(pet.pet_explore, "灵草 1 1/2");
  EXPECT_EQ(pet.startHatchingTime, rules_now);
  // The same pet as it reads back from its stored text: nothing of the template but its name and expeditions.
  EXPECT_EQ(pet.petEggsName, "");
  EXPECT_EQ(pet.hatchingTime, 0);
  EXPECT_EQ(pet.hero_type, 0);
  EXPECT_EQ(pet.hero_talent, "");
  EXPECT_TRUE(is_queued(Mysql_Table_Name::mo_user_pet));
}

}  // namespace
}  // namespace yunxu
