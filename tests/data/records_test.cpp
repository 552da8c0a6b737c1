#include "data/records/payment.h"
#include "data/records/sum_save.h"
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
