#include "data/records/payment.h"
#include "data/records/sum_save.h"
#include "frame/common/upcalls.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;

class Records : public testing::Test {
 protected:
  Records() { SumSave::clear_player(); }
};

TEST_F(Records, PaymentTakesAllOrNothingExactly) {
  const auto holdings = [] {
    return SumSave::crt_user_unit.Set_data() + SumSave::crt_bag_resources.GetData();
  };
  SumSave::crt_user_unit.Init("16777217,5");
  SumSave::crt_bag_resources.Init("灵草 3,石 1");
  for (const Costs& too_much : {Costs{{"灵珠", 16777218}}, Costs{{"灵珠", 1}, {"灵草", 4}}, Costs{{"玉", 0}},
                                Costs{{"历练", INT64_MIN}}})
    EXPECT_FALSE(pay(too_much));
  EXPECT_TRUE(pay({}) && pay({{"魔丸", 0}}));
  EXPECT_EQ(holdings(), "16777217,5,灵草 3,石 1");
  EXPECT_TRUE(pay({{"灵珠", -16777217}, {"灵草", 3}}));
  EXPECT_EQ(holdings(), "0,5,石 1");
  EXPECT_EQ(SumSave::crt_achievement.user_achievements.at("花费灵珠"), 16777217);

  for (int i = 0; i < 2; ++i) {
    SumSave::crt_user_unit.verify_data(currency_unit::历练, INT64_MAX);
    SumSave::crt_bag_resources.change({{"石", INT32_MAX}});
  }
  EXPECT_EQ(holdings(), "0,9223372036854775807,石 2147483647");
}

TEST_F(Records, WalletKeepsItsTextAndFeedsItsCounters) {
  user_vo wallet;
  for (const char* stored : {"10000,0,5,", "10000,0,5", ",10000,,0,5,"}) {
    wallet.Init(stored);
    EXPECT_EQ(wallet.Set_data(), "10000,0,5,") << stored;
  }
  wallet.Init("");
  EXPECT_EQ(wallet.Set_data(), "");
  EXPECT_THROW(wallet.Init("1,x,"), ParseError);

  std::vector<std::pair<int, int64_t>> gained;
  upcalls.currency_gained = [&](int code, int64_t amount) { gained.emplace_back(code, amount); };
  SumSave::crt_user.uid = "u";
  SumSave::crt_user_unit.Init("10000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  using enum currency_unit;
  SumSave::crt_user_unit.verify_data(灵珠, -50);
  SumSave::crt_user_unit.verify_data(灵珠, 70);
  SumSave::crt_user_unit.verify_data(魔丸, 30);
  SumSave::crt_user_unit.verify_data(灵气, -4);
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
  EXPECT_THAT(SumSave::wirtes.entries[0].columnValues, ElementsAre(SumSave::crt_user_unit.Set_data()));
  EXPECT_THROW(SumSave::crt_user_unit.verify_data(static_cast<currency_unit>(6), 1), std::out_of_range);
}

TEST_F(Records, MaterialBagMergesInOrderAndDropsWhatIsSpent) {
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
  EXPECT_THROW(bag.Init("灵草 many"), ParseError);
  EXPECT_THROW(bag.Init("灵草 2147483648"), ParseError);
}

TEST_F(Records, CombatPowerWraps) {
  const auto power = [](crtMaxHeroVO fighter) {
    fighter.Init();
    return fighter.totalPower;
  };
  EXPECT_EQ(power({.MaxHP = 25, .MaxMp = 19, .Real_harm = 99}), 2003);
  EXPECT_EQ(power({.dodge = 1, .Lucky = 1, .attack_speed = 50, .life = {1, 0, 0, 0, 1}}), 1645);
  EXPECT_EQ(power({.damageMax = INT32_MAX}), INT32_MIN + 1999);
}

TEST_F(Records, DailyResetRefillsStaminaAndKeepsFateDraws) {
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
  hero.hero_pos = "法修";
  hero.tianming_Platform = {4, 4, 0, 1, 2};
  hero.Merge_hero_value();
  hero.hero_pos = "昭月";
  hero.Merge_hero_value();
  EXPECT_EQ(hero.hero_value, "剑修,法修|4 4 0 1 2,昭月|0 1 2 3 4");
  EXPECT_THROW(hero.InitDestinyTower("0 5"), ParseError);
}

TEST_F(Records, WeatherIsDrawnByWeightAndReplacesItsNamesake) {
  SumSave::db_weather_list.clear();
  SumSave::crt_player_buff.AddWeather();
  EXPECT_TRUE(SumSave::crt_player_buff.player_Buffs.empty());
  SumSave::db_weather_list.resize(2);
  SumSave::db_weather_list[1].weather_type = "雨";
  SumSave::db_weather_list[1].probability = 100;
  SumSave::nowtime = parse<DateTime>("2030-01-01");
  SumSave::crt_player_buff.player_Buffs["雨"] = {};
  const ScriptedDraws draws{0, 1, 1, 99};
  SumSave::crt_player_buff.AddWeather();
  EXPECT_EQ(SumSave::crt_player_buff.IntegrationBuff(), "雨,2030-01-01 00:00:00,360,1,4");
}

TEST_F(Records, HarvestsPillsAndPetsFollowTheirRules) {
  user_plant_vo plant;
  plant.harvestnumber = 12;
  plant.lossnumber = 2;
  const ScriptedDraws draws{9, 10, 29, 30};
  for (const int harvest : {30, 20, 20, 10}) EXPECT_EQ(plant.DoubleTheAcquisition(), harvest);

  SumSave::crt_seeds.Setuse("丹", {3, 120});
  SumSave::crt_seeds.Setuse("丹", {1, 40});
  EXPECT_THAT(SumSave::crt_seeds.useList.at("丹"), ElementsAre(4, 160));

  for (int i = 0; i < 2; ++i) SumSave::crt_pet.Get_pet_list(std::make_shared<db_pet_vo>());
  EXPECT_NE(SumSave::crt_pet.pet_list[0]->identity(), SumSave::crt_pet.pet_list[1]->identity());
}

}  // namespace

}  // namespace yunxu
