/*
 * Checks the rules of the in-memory records: payments, the wallet, the material bag, configuration
 * rows, level caps, combat power, daily counters, weather and harvests. A test feeds stored text
 * or a hand-built row into a record, runs the rule and compares the text or fields that come out.
 * Many of the tests work on static members of SumSave, which outlive a single test, so the fixture
 * clears the player's state before the body runs. Where chance decides, ScriptedDraws supplies the
 * random numbers in a fixed order.
 */
#include "data/records/payment.h"
#include "data/records/read_db.h"
#include "data/records/sum_save.h"
#include "frame/common/upcalls.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Records : public testing::Test {
 protected:
  Records() { SumSave::clear_player(); }
};

// A payment either takes its whole list of costs or leaves both the wallet and the bag untouched.
// The lambda joins the two texts so that one comparison covers both. The wallet's text ends in a
// comma, which is why the bag's text follows directly.
TEST_F(Records, PaymentTakesAllOrNothingExactly) {
  const auto holdings = [] {
    return SumSave::crt_user_unit.Set_data() + SumSave::crt_bag_resources.GetData();
  };
  // 16777217 is 2^24 + 1, the smallest positive whole number that a float cannot hold, so a
  // balance that passed through a float would miss the one-unit difference to 16777218.
  SumSave::crt_user_unit.Init("16777217,5");
  SumSave::crt_bag_resources.Init("灵草 3,石 1");
  // The second list could pay its first cost but not the 4 灵草 out of 3, so the 灵珠 must stay as
  // well. A cost of zero fails for an item that is not held. INT64_MIN has no positive counterpart
  // in 64 bits and is refused too.
  for (const Costs& too_much : {Costs{{"灵珠", 16777218}}, Costs{{"灵珠", 1}, {"灵草", 4}}, Costs{{"玉", 0}},
                                Costs{{"历练", INT64_MIN}}})
    EXPECT_FALSE(pay(too_much));
  // An empty list succeeds, and so does a zero cost in a currency, even one beyond the two places
  // that this wallet was loaded with.
  EXPECT_TRUE(pay({}) && pay({{"魔丸", 0}}));
  EXPECT_EQ(holdings(), "16777217,5,灵草 3,石 1");
  // A negative cost is taken by its size: -16777217 empties the balance and counts as 16777217
  // spent. The 灵草 entry leaves the bag once its count reaches zero.
  EXPECT_TRUE(pay({{"灵珠", -16777217}, {"灵草", 3}}));
  EXPECT_EQ(holdings(), "0,5,石 1");
  EXPECT_EQ(SumSave::crt_achievement.user_achievements.at("花费灵珠"), 16777217);

  // The first round would already overflow (5 + INT64_MAX and 1 + INT32_MAX), and the second adds
  // to a full balance. Both sums stay at the top of their type instead of wrapping to a negative
  // number.
  for (int i = 0; i < 2; ++i) {
    SumSave::crt_user_unit.verify_data(currency_unit::历练, INT64_MAX);
    SumSave::crt_bag_resources.change({{"石", INT32_MAX}});
  }
  EXPECT_EQ(holdings(), "0,9223372036854775807,石 2147483647");
}

TEST_F(Records, WalletKeepsItsTextAndFeedsItsCounters) {
  user_vo wallet;
  // Empty places between commas are skipped on reading, and a comma is written after the last
  // number, so the three spellings give the same text.
  for (const char* stored : {"10000,0,5,", "10000,0,5", ",10000,,0,5,"}) {
    wallet.Init(stored);
    EXPECT_EQ(wallet.Set_data(), "10000,0,5,") << stored;
  }
  wallet.Init("");
  EXPECT_EQ(wallet.Set_data(), "");
  EXPECT_THROW(wallet.Init("1,x,"), ParseError);

  std::vector<std::pair<int, int64_t>> gained;
  // The callback holds a reference to the local vector, so it has to be replaced before the test
  // returns; otherwise a later gain would write into a destroyed object.
  upcalls.currency_gained = [&](int code, int64_t amount) { gained.emplace_back(code, amount); };
  SumSave::crt_user.uid = "u";
  SumSave::crt_user_unit.Init("10000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  using enum currency_unit;
  // The balance ends at 10000 - 50 + 70 = 10020, but spending and gaining feed separate counters,
  // 50 and 70, not the net 20. Losses and the zero change do not reach the callback.
  SumSave::crt_user_unit.verify_data(灵珠, -50);
  SumSave::crt_user_unit.verify_data(灵珠, 70);
  SumSave::crt_user_unit.verify_data(魔丸, 30);
  SumSave::crt_user_unit.verify_data(灵气, -4);
  // The earlier changes have queued writes of their own; emptying the queue here leaves the write
  // of the zero change alone in it.
  SumSave::wirtes.entries.clear();
  SumSave::crt_user_unit.verify_data(历练, 0);
  upcalls.currency_gained = [](int, int64_t) {};
  EXPECT_THAT(gained, ElementsAre(std::pair(0, 70), std::pair(2, 30)));
  EXPECT_EQ(SumSave::crt_achievement.user_achievements.at("花费灵珠"), 50);
  EXPECT_EQ(SumSave::crt_achievement.user_achievements.at("获得灵珠"), 70);
  EXPECT_EQ(SumSave::crt_user_unit.Set_data(), "10020,0,30,0,0,-4,0,0,0,0,0,0,0,0,0,0,0,0,");
  // A change of nothing is queued all the same.
  ASSERT_EQ(SumSave::wirtes.entries.size(), 1u);
  EXPECT_EQ(SumSave::wirtes.entries[0].tableName, Mysql_Table_Name::mo_user);
  // The queued write carries the whole wallet as one column value, not the single currency that
  // changed.
  EXPECT_THAT(SumSave::wirtes.entries[0].columnValues, ElementsAre(SumSave::crt_user_unit.Set_data()));
  // The wallet's text has a place at index 6, yet a code without a currency is refused instead of
  // changing that place.
  EXPECT_THROW(SumSave::crt_user_unit.verify_data(static_cast<currency_unit>(6), 1), std::out_of_range);
}

TEST_F(Records, MaterialBagMergesInOrderAndDropsWhatIsSpent) {
  // Cases are the stored text, the changes and the text afterwards. An entry without a count is
  // dropped, while a surplus third word is ignored. Falling below zero removes the entry, as 2 - 5
  // does. An item stored twice gets the gain in both entries, so 2 and 4 become 3 and 5, and a
  // zero gain creates no entry.
  const std::tuple<const char*, std::vector<NamedCount>, const char*> cases[] = {
      {"灵草 3,石,玄铁 1 x", {}, "灵草 3,玄铁 1"},
      {"灵草 3", {{"石", 2}}, "灵草 3,石 2"},
      {"灵草 3,石 2,玄铁 1", {{"石", -2}}, "灵草 3,玄铁 1"},
      {"石 2", {{"石", -5}}, ""},
      {"石 2,灵草 1,石 4", {{"石", 1}, {"玉", 0}}, "石 3,灵草 1,石 5"},
      {"", {{"石", 1}, {"灵草", 2}, {"石", 1}}, "石 2,灵草 2"},
  };
  for (const auto& [stored, gains, after] : cases) {
    bag_Resources_vo bag;
    bag.Init(stored);
    bag.Get(gains);
    EXPECT_EQ(bag.GetData(), after) << stored;
  }
  bag_Resources_vo bag;
  // A count that is no number, or is one above INT32_MAX, fails the load; the cap applied when
  // items are added does not extend to stored text.
  EXPECT_THROW(bag.Init("灵草 many"), ParseError);
  EXPECT_THROW(bag.Init("灵草 2147483648"), ParseError);
}

/// A row of a configuration table: the given cells, and "0" in every other column that the record reads.
template <class Record>
Record read_row(Mysql_Table_Name table, std::map<std::string, std::string> cells) {
  Texts names{"id"}, values{"7"};
  // The loop runs over the record's own columns, so a cell under a name that the record does not
  // list is silently left out and the test would see "0" instead.
  for (const Column& column : Record().columns()) {
    names.emplace_back(column.name);
    values.push_back(cells.contains(names.back()) ? cells.at(names.back()) : "0");
  }
  return ReadDb::Read<Record>(table, sql::Row(std::make_shared<const Texts>(names), values));
}

TEST_F(Records, ConfigurationRowsAreParsedByTheirOwnRules) {
  using T = Mysql_Table_Name;
  // A cooldown of 90 is read as 90 / 60 = 1.5. A lone "0" in a number list stands for an empty
  // list. In the state list, "x" lacks its second word and is dropped, and the 9 after 雷 is
  // ignored.
  const auto skill = read_row<base_skill_vo>(
      T::db_magic,
      {{"skill_cd", "90"}, {"skill_pos_value", "3 4"}, {"skill_need_state", "2 剑气*x*3 雷 9*"}});
  EXPECT_EQ(skill.skill_cd, 1.5f);
  EXPECT_EQ(skill.skilllv, 1);
  EXPECT_THAT(skill.skill_pos_type, IsEmpty());
  EXPECT_THAT(skill.skill_pos_value, ElementsAre(3, 4));
  EXPECT_THAT(skill.skill_need_state, ElementsAre(std::pair(2, "剑气"), std::pair(3, "雷")));

  // A discount needs two numbers; a single one or an empty cell gives the pair of zeros.
  for (const auto& [discount, pair] : {std::pair("5", std::pair(0, 0)), {"", {0, 0}}, {"8 9", {8, 9}}})
    EXPECT_EQ(read_row<db_store_vo>(T::db_store, {{"discount", discount}}).discount, pair) << discount;

  // The empty part between the two & signs keeps its place, so the third part stays at index 2.
  // Within a part an entry needs exactly two words, which drops both 坏 and "石 1 2".
  auto levels = read_row<db_lv_vo>(
      T::db_lv, {{"word_lv_exp", "灵草 1,灵气 2&&灵草 3,坏,石 1 2"}, {"limitation_value", "1,,2,"}});
  EXPECT_EQ(levels.world_lv_list_dic.size(), 3u);
  EXPECT_THAT(levels.world_lv_list_dic.at(1), IsEmpty());
  EXPECT_THAT(levels.world_lv_list_dic.at(2), ElementsAre(NamedCount("灵草", 3)));
  EXPECT_THAT(levels.limitation_value, ElementsAre(1, 2));

  // A bonus needs exactly three words, so the parts with one, two and four are left out and the
  // order of the others is kept.
  auto suit = read_row<db_suit_vo>(T::db_suit, {{"suit_value", "2 1 3&x&1 2&4 5 6 7&3 2 1"}});
  EXPECT_EQ(join(suit.suit_list, "&",
                 [](const StagedBonus& b) { return fmt::format("{} {} {}", b.needed, b.code, b.value); }),
            "2 1 3&3 2 1");
  // The kind is the second field of an entry and the weight the fifth, hence 1 and 50 for 石.
  const auto fate = read_row<db_fate_vo>(T::db_fate, {{"fate_value", "玉*3*1*0*5|石*1*2*9*50"}});
  ASSERT_EQ(fate.fate_value_list.size(), 2u);
  EXPECT_EQ(fmt::format("{} {} {}", fate.fate_value_list[0].name, fate.fate_value_list[1].kind,
                        fate.fate_value_list[1].weight),
            "玉 1 50");
  const auto recipe =
      read_row<db_formula_vo>(T::db_formula, {{"formula_need", "灵草*2|石*1"}, {"formula_result", "丹*1*2"}});
  EXPECT_THAT(recipe.formula_need_list, ElementsAre(NamedCount("灵草", 2), NamedCount("石", 1)));
  EXPECT_EQ(recipe.formula_result_list.name + recipe.formula_need, "丹灵草*2|石*1");
  const auto collect = read_row<db_collect_vo>(
      T::db_collect, {{"Collect bonuses type", "1 2"}, {"Collect bonuses value", "3 4"}});
  EXPECT_THAT(collect.bonuses_values, ElementsAre(3, 4));
  EXPECT_EQ(collect.bonuses_type, "1 2");
  // The second need is above INT32_MAX, so the parsed list has to hold 64-bit numbers. The stored
  // text remains available beside it.
  const auto achievement = read_row<db_achievement_VO>(T::db_achieve, {{"achieve_need", "10|5000000000"}});
  EXPECT_THAT(achievement.achievement_needs, ElementsAre(10, 5'000'000'000));
  EXPECT_EQ(achievement.achievement_need, "10|5000000000");

  // A lone 7 comes back as a single 0; two numbers are kept, and data_combination joins them into
  // the same text again.
  EXPECT_THAT(Base_VO::Data_Decrypt("7"), ElementsAre(0));
  EXPECT_THAT(Base_VO::Data_Decrypt("7 8"), ElementsAre(7, 8));
  EXPECT_EQ(Base_VO::data_combination({7, 8}), "7 8");
  // Without a bar the platform takes its default order 0 to 4. With a bar, the numbers given are
  // used and missing places are filled with zeros, even when none follow.
  for (const auto& [stored, platform] :
       {std::pair("法修", "0 1 2 3 4"), {"法修|3 3", "3 3 0 0 0"}, {"法修|", "0 0 0 0 0"}}) {
    const auto hero = read_row<Hero_VO>(T::mo_user_hero, {{"hero_pos", stored}});
    EXPECT_EQ(hero.hero_pos + " " + join(hero.tianming_Platform, " "), std::string("法修 ") + platform);
  }
  EXPECT_EQ(read_row<db_base_par>(T::db_pars, {{"time", "2030-01-02"}}).opentime.text(),
            "2030-01-02 00:00:00");
  // The task type may be stored by name or by number.
  for (const auto& [stored, kind] : {std::pair("击杀怪物", 2), {"3", 3}}) {
    const auto task =
        read_row<GreenhandGuide_TotalTaskVO>(T::db_basetask, {{"tasktype", stored}, {"TaskDesc", "杀"}});
    EXPECT_EQ(to_int(task.tasktype), kind);
    EXPECT_EQ(task.task_dec_type, "杀");
  }

  // A list whose places mean attributes or levels loses no place to a stray blank; it is refused instead.
  EXPECT_THAT(read_row<db_hero_vo>(T::db_heros, {{"crate_value", " 10 0 20 "}}).crate_value,
              ElementsAre(10, 0, 20));
  EXPECT_THAT(read_row<db_hero_vo>(T::db_heros, {{"up_value", ""}}).up_value, IsEmpty());
  for (const char* list : {"10  20", "10 x"})
    EXPECT_THROW(read_row<db_hero_vo>(T::db_heros, {{"crate_value", list}}), MalformedRow) << list;
  EXPECT_THROW(read_row<db_lv_vo>(T::db_lv, {{"word_lv_max_value", "100,200"}}), MalformedRow);
  EXPECT_THROW(read_row<base_skill_vo>(T::db_magic, {{"skill_pos_type", "1  2"}}), MalformedRow);
  EXPECT_THROW(read_row<db_weather>(T::db_weather, {{"life_value", "1 5&3"}}), MalformedRow);
  // What a configuration record holds is never written.
  EXPECT_THAT(levels.Set_Instace_String(), IsEmpty());
  EXPECT_THAT(suit.Get_Update_Character(), IsEmpty());
}

// The level comes from the total recharge, and the raise that belongs to it is added to the caps
// as they were read.
TEST_F(Records, GloryRaisesTheSpiritCapsOncePerLogin) {
  SumSave::db_lvs = read_row<db_lv_vo>(Mysql_Table_Name::db_lv, {{"word_lv_max_value", "100 200"}});
  const auto caps = [](int sum_recharge) {
    SumSave::crt_accumulatedrewards.sum_recharge = sum_recharge;
    SumSave::db_lvs.AddUpperLimit();
    return join(SumSave::db_lvs.word_lv_max_value, " ");
  };
  const auto level = [](int lv, int exp, int raise) {
    db_vip row;
    row.vip_lv = lv;
    row.vip_exp = exp;
    row.upperLimitOfSpiritualEnergy = raise;
    return row;
  };
  // A total of 15 reaches level 1 and gives 100 + 7. Repeating the call keeps 107, and 99 gives
  // 109, not 116, because a raise replaces the earlier one instead of adding to it.
  SumSave::db_vip_list = {level(1, 10, 7), level(2, 20, 9)};
  EXPECT_EQ(caps(5), "100 200");
  EXPECT_EQ(caps(15), "107 207");
  EXPECT_EQ(caps(15), "107 207");
  EXPECT_EQ(caps(99), "109 209");
  // Below the first threshold the level is 0, which a row may give a raise too.
  SumSave::db_vip_list = {level(1, 10, 7), level(0, 100, INT32_MAX), level(0, 200, 1)};
  EXPECT_EQ(caps(5), "2147483647 2147483647");
  EXPECT_EQ(caps(15), "107 207");
}

TEST_F(Records, CombatPowerWraps) {
  const auto power = [](crtMaxHeroVO fighter) {
    fighter.Init();
    return fighter.totalPower;
  };
  EXPECT_EQ(power({.MaxHP = 25, .MaxMp = 19, .Real_harm = 99}), 2003);
  EXPECT_EQ(power({.dodge = 1, .Lucky = 1, .attack_speed = 50, .life = {1, 0, 0, 0, 1}}), 1645);
  // The expected number is what INT32_MAX + 2000 becomes in 32 bits: one step past the top is
  // INT32_MIN, and 1999 more follow.
  EXPECT_EQ(power({.damageMax = INT32_MAX}), INT32_MIN + 1999);
}

TEST_F(Records, DailyResetRefillsStaminaAndKeepsFateDraws) {
  // Stamina is a pair of current value and maximum, so "37 150" is refilled to "150 150" and the
  // list after it survives. A missing list, one of three words or one with an empty word is
  // replaced by "100 100".
  const std::pair<std::vector<Texts>, const char*> cases[] = {{{{"37", "150"}, {"x"}}, "150 150,x"},
                                                              {{}, "100 100"},
                                                              {{{"1", "2", "3"}}, "100 100"},
                                                              {{{"", "7"}}, "100 100"}};
  for (const auto& [before, after] : cases) {
    user_needlist_vo counters;
    counters.user_value_list = before;
    counters.SetMap({"秘境", 1});
    counters.store_value_dic["灵草"] = 2;
    counters.fate_value_dic[1][{"石", 5}] = 2;
    counters.DailyClear();
    EXPECT_THAT(counters.Set_Uptade_String(), ElementsAre("", "", "1|石 5 2", after));
  }
}

TEST_F(Records, EachClassKeepsItsOwnPlatform) {
  Hero_VO hero;
  hero.hero_value = "剑修,法修";
  // The merge rewrites the entry of the current class in place and leaves 剑修 alone. A class not
  // yet listed is appended with the default order, not with the numbers still held from 法修.
  hero.hero_pos = "法修";
  hero.tianming_Platform = {4, 4, 0, 1, 2};
  hero.Merge_hero_value();
  hero.hero_pos = "昭月";
  hero.Merge_hero_value();
  EXPECT_EQ(hero.hero_value, "剑修,法修|4 4 0 1 2,昭月|0 1 2 3 4");
  EXPECT_THROW(hero.InitDestinyTower("0 5"), ParseError);
}

TEST_F(Records, WeatherIsDrawnByWeightAndReplacesItsNamesake) {
  // The list is emptied first so that the opening call meets no weather to draw, in which case it
  // must add nothing.
  SumSave::db_weather_list.clear();
  SumSave::crt_player_buff.AddWeather();
  EXPECT_TRUE(SumSave::crt_player_buff.player_Buffs.empty());
  SumSave::db_weather_list.resize(2);
  SumSave::db_weather_list[1].weather_type = "雨";
  SumSave::db_weather_list[1].probability = 100;
  SumSave::nowtime = parse<DateTime>("2030-01-01");
  // An entry for 雨 is already present, so the final text shows that the new weather replaces it
  // and starts at nowtime.
  SumSave::crt_player_buff.player_Buffs["雨"] = {};
  const ScriptedDraws draws{0, 1, 1, 99};
  SumSave::crt_player_buff.AddWeather();
  EXPECT_EQ(SumSave::crt_player_buff.IntegrationBuff(), "雨,2030-01-01 00:00:00,360,1,4");
}

TEST_F(Records, HarvestsPillsAndPetsFollowTheirRules) {
  user_plant_vo plant;
  plant.harvestnumber = 12;
  plant.lossnumber = 2;
  // The base yield is 12 - 2 = 10. A draw below 10 triples it, one from 10 to 29 doubles it and 30
  // leaves it as it is, so the draws sit on both sides of the two limits.
  const ScriptedDraws draws{9, 10, 29, 30};
  for (const int harvest : {30, 20, 20, 10}) EXPECT_EQ(plant.DoubleTheAcquisition(), harvest);

  // Using the same pill again adds to both numbers: 3 + 1 uses and 120 + 40.
  SumSave::crt_seeds.Setuse("丹", {3, 120});
  SumSave::crt_seeds.Setuse("丹", {1, 40});
  EXPECT_THAT(SumSave::crt_seeds.useList.at("丹"), ElementsAre(4, 160));

  // Both pets are built from equal templates and must still be told apart by their identity.
  for (int i = 0; i < 2; ++i) SumSave::crt_pet.Get_pet_list(std::make_shared<db_pet_vo>());
  EXPECT_NE(SumSave::crt_pet.pet_list[0]->identity(), SumSave::crt_pet.pet_list[1]->identity());
}

}  // namespace

}  // namespace yunxu
