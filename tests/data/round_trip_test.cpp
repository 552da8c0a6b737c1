/*
 * Proves that loading and saving lose nothing, by sending awkward values through the database and
 * back. The test writes the values straight into the columns, loads them into the SumSave records,
 * overwrites the columns, then queues the records and saves. The order matters: the overwrite must
 * come after the load, so that a matching column can have come from the records alone.
 */
#include "data/records/sum_save.h"
#include "data/small_content.h"
#include "frame/hub/game_omphalos.h"

namespace yunxu {
namespace {

using List = Emun_Resources_List;

// The columns that the exact-form test of the packed texts leaves out: numbers, dates, the remaining lists,
// and names with quotes, backslashes and emoji.
TEST_F(Saves, EveryOtherColumnIsWrittenBackAsItWasRead) {
  // An UPDATE changes nothing in an empty table, so a first load and save runs before the values
  // are put in. The world row is inserted by hand.
  ASSERT_TRUE(load() && save());
  db.sql("INSERT INTO mo_user_world VALUES (0, 'hero', 1, '')");
  std::tuple<std::string, std::string, std::string> values[] = {
      {"mo_user_value", "now_time", "2031-02-03 04:05:06"},
      {"mo_user_value", "user_map_index", "后'山\\\"😀"},
      {"mo_user_value", "house_value", "木剑 3 2 1 5 1;"},
      {"mo_user_value", "material_value", "a'b\\c😀 3,灵草 2147483647"},
      {"mo_user_value", "page_value", "130 75 0 0 0"},
      {"mo_user_hero", "hero_name", "a'b\\c😀"},
      {"mo_user_hero", "hero_lv", "87"},
      {"mo_user_hero", "hero_exp", "9223372036854775807"},
      {"mo_user_hero", "hero_material", "1 0 0 0 0 0 0 0 0 0 7"},
      {"mo_user_setting", "setting_value", "5 0 1 0 1 0 1 1 0"},
      {"mo_user_pass", "pass_lv", "12"},
      {"mo_user_pass", "pass_exp", "-3"},
      {"mo_user_pass", "Max_task_number", "2147483647"},
      {"mo_user_plant", "plantLeve", "4"},
      {"mo_user_world", "World_Lv", "2"},
      {"mo_user_achieve", "achieve_lvs", "击杀怪物 3|死亡 1"},
      {"mo_user_needlist", "map_value", "秘境 2"},
      {"mo_user_seed", "formula_value", "丹方,1,灵草|天麻"},
      {"mo_user_signin", "now_time", "2029-12-30 00:00:00"},
      {"mo_user_signin", "number", "5"},
      {"mo_user_signin", "max_number", "9"},
      {"mo_user_greenhandguide", "crt_task", "1001"},
      {"mo_user_rewards_state", "Real_recharge", "30"},
      {"mo_user_rewards_state", "sum_recharge", "45"},
      {"user_world_boss_copy1", "damage", "5000000000"},
      {"user_world_boss_copy1", "datetime", "2029-06-07 08:09:10"},
      {"user_rank", "value", "hero,剑修,a'b\\c😀,87,2500;other,法修,乙,2,2100;"},
      {"user_world_boss_rank", "value", "hero,a'b\\c😀,5000000000;other,乙,7"},
  };
  // With this mode a backslash in a literal stands for itself, so doubling the single quotes is
  // the one escape that the values need.
  std::string updates = "SET sql_mode = 'NO_BACKSLASH_ESCAPES';";
  for (const auto& [table, column, text] : values)
    updates += fmt::format("UPDATE {} SET {} = '{}';", table, column, join(split(text, '\''), "''"));
  db.sql(updates);
  ASSERT_TRUE(load());
  // The load enters the hero as it stands into the power ranking.
  for (auto& [table, column, text] : values) {
    // The hero's entry went in with a power of 2500, but the load replaces it with the computed
    // one, so the expected text is rebuilt from totalPower.
    if (table == "user_rank")
      text = fmt::format("hero,剑修,a'b\\c😀,87,{};other,法修,乙,2,2100;", SumSave::crt_MaxHero.totalPower);
  }
  EXPECT_EQ(SumSave::crt_hero.hero_Exp, INT64_MAX);
  EXPECT_EQ(SumSave::crt_bag_resources.count("a'b\\c😀"), 3);

  // Columns whose name ends in "time" get a date, as '0' is not one. Without this step a record
  // that was never written would still pass.
  for (const auto& [table, column, text] : values)
    db.sql(fmt::format("UPDATE {} SET {} = {}", table, column,
                       std::string_view(column).ends_with("time") ? "'2000-01-01'" : "'0'"));
  using S = SumSave;
  // Taking the address through crt_world needs a loaded world, which the row inserted above
  // provides.
  for (Base_VO* record : std::initializer_list<Base_VO*>{
           &S::crt_resources, &S::crt_hero, &S::crt_setting, &S::crt_pass, &S::crt_plant, &*S::crt_world,
           &S::crt_achievement, &S::crt_needlist, &S::crt_seeds, &S::crt_signin, &S::crt_greenhand,
           &S::crt_accumulatedrewards, &S::crt_world_boss_hurt, &S::user_ranks, &S::crt_world_boss_rank}) {
    record->MysqlData();
  }
  // These three texts of mo_user_value are queued through their own call, one list at a time.
  for (const List list : {List::house_value, List::material_value, List::page_value})
    Game_Omphalos::Wirte_ResourcesList(list);
  ASSERT_TRUE(save());
  for (const auto& [table, column, text] : values)
    EXPECT_TRUE(stored(table, column) == text) << table << "." << column << ": " << stored(table, column);
}

}  // namespace
}  // namespace yunxu
