/*
 * Checks how a login turns database rows into the records of SumSave and how these go back. Tests
 * edit the tables directly, load through the same notifications as the game, and then compare
 * memory, the write queue and the stored text. SumSave outlives a login, so several tests load
 * twice or switch players to show that nothing is added up, inherited or half replaced.
 */
#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "data/small_content.h"
#include "frame/hub/game_omphalos.h"
#include "frame/mvc/notify.h"

namespace yunxu {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using List = Emun_Resources_List;

// The column goes into the query as it stands, so where rows are merely read it may be a star, a
// list or an expression. The round-trip test also assigns to it and needs a single column name.
struct StoredText {
  const char* table;
  const char* column;
  std::string text;
};

TEST_F(Saves, NewPlayerGetsEveryDefaultRowWithTheFirstBatch) {
  ASSERT_TRUE(load("新人", 2));
  // The two counts are joined as text: no mo_user row yet, but one in mo_user_achieve. That row is
  // written during the load, while the balance waits for the first batch.
  EXPECT_EQ(stored("mo_user", "COUNT(*)") + stored("mo_user_achieve", "COUNT(*)"), "01");
  send("wait 5");
  // Columns are separated by tabs, and an empty text for mo_user_world means that a new player
  // gets no row there. The login value varies, so its range is tested and the 1 stands for true.
  const StoredText rows[] = {
      {"mo_user_base", "*", "1\t2\t新人\t2030-01-01 12:00:00\t2030-01-01 12:00:00"},
      {"mo_user", "value", "10000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"},
      {"mo_user_hero", "hero_lv, hero_exp, hero_pos, hero_value, hero_material",
       "1\t0\t剑修|0 1 2 3 4\t剑修\t0 0 0 0 0 0 0 0 0 0 0"},
      {"mo_user_value", "*", "1\t新人\t2030-01-01 12:00:00\t山门\t\t\t\t\t\t120 60 0 0 0"},
      {"mo_user_setting", "setting_value", "0 0 0 0 0 0 0 0 0"},
      {"mo_user_pass", "*", "1\t新人\t0\t0\t0\t\t0|0|0|0|0|0"},
      {"mo_user_plant", "*", "1\t新人\t0\t"},
      {"mo_user_achieve", "*", "1\t新人\t2\t\t"},
      {"mo_user_needlist", "*", "1\t新人\t\t\t\t100 100,0,0,0,0"},
      {"mo_user_seed", "*", "1\t新人\t\t\t"},
      {"mo_user_signin", "*", "1\t新人\t2029-12-31 00:00:00\t0\t0 0 \t0"},
      {"mo_user_greenhandguide", "*", "1\t新人\t1005\t"},
      {"mo_user_rewards_state", "*", "1\t新人\t\t0\t0"},
      {"mo_user_world", "*", ""},
      {"user_world_boss_copy1", "*", "1\t新人\t2\t0\t2030-01-01 12:00:00"},
      {"user_login", "uid, login BETWEEN 1 AND 9999", "新人\t1"},
      {"user_rank", "*",
       fmt::format("1\t2\t新人,剑修,{},1,{};", SumSave::crt_hero.hero_name, SumSave::crt_MaxHero.totalPower)},
      {"user_world_boss_rank", "*", "1\t2\t"},
      {"user_trial_towers", "*", "1\t2\t"},
      {"db_world_boss", "*",
       "1\t2\t墟界法王\t1000000\t1\t1 1|2 3000|3 6000|4 10000|5 20000|6 35000|7 100000|8 200000\t2030-01-01 "
       "12:00:00"},
  };
  for (const auto& row : rows) EXPECT_EQ(stored(row.table, row.column), row.text) << row.table;
  // In these tables the default row holds an empty text, which differs from having no row.
  for (const char* table : {"mo_user_artifact", "mo_user_pet_explore", "mo_user_pet", "mo_user_collect",
                            "user_player_buff", "user_emial"}) {
    EXPECT_EQ(stored(table, "*"), "1\t新人\t") << table;
  }
}

// The texts go through a full circle: stored, loaded into records, spoilt in the database, then
// written again from memory. They include what a parser could easily drop, such as names unknown
// to the configuration, short entries and trailing separators.
TEST_F(Saves, EveryStoredTextIsWrittenBackInItsExactForm) {
  ASSERT_TRUE(load() && save());
  // A new player has no world row, and without one the updates below would match nothing and
  // crt_world would be empty when dereferenced.
  db.sql("INSERT INTO mo_user_world VALUES (0, 'hero', 1, '')");
  std::string full_bag;
  // 3000 entries of 46 bytes make 138,000 bytes, more than the 65,535 that a MySQL TEXT column
  // holds.
  for (int i = 0; i < 3000; ++i) full_bag += "木剑 14 7 1,8,9,19,20,21,30 1,2,3,4,5,6,7 1;";
  // The first amount is 2^53 + 1, which a double can't represent, and the 5000000000 kills exceed
  // 32 bits, so both must be kept as wide integers.
  const StoredText texts[] = {
      {"mo_user", "value", "9007199254740993,0,5,0,0,0,7,"},
      {"mo_user_hero", "hero_name", "a'b\"c\\d😀"},
      {"mo_user_hero", "hero_pos", "法修|3 3 0 4 3"},
      {"mo_user_hero", "hero_value", "剑修,法修|3 3 0 4 3"},
      {"mo_user_value", "bag_value", full_bag + "失传的剑 0 1 1 5 0;"},
      {"mo_user_value", "equip_value", "木剑 0 0 0;"},
      {"mo_user_value", "skill_value", "灵珠 2 1 ;失传的功法 9 0 0;"},
      {"mo_user_value", "material_value", "灵草 3,失传的草 1"},
      {"mo_user_artifact", "artifact_value", "天机扇 2,玄铁 1,"},
      {"mo_user_pass", "user_value", "0,1,0,|1,"},
      {"mo_user_pass", "day_state_value", "3|-1|0|0|0|9"},
      {"mo_user_plant", "user_value", "天麻种子|2029-05-06 07:08:09&0|2030-01-01 12:00:00"},
      {"mo_user_pet", "user_value",
       "灵狐,2029-01-01 00:00:00,1,2,3,1 2 |3 4 |5 6 ,0&失传的兽,x,1,1,0,||,0&灵狐,2029-02-02 00:00:00"},
      {"mo_user_pet_explore", "user_value",
       "灵狐 2029-01-01 00:00:00|2029-01-02 00:00:00,2029-01-03 00:00:00,灵草 2.石 1"},
      {"mo_user_world", "user_value", "2029-01-01 00:00:00&0"},
      {"mo_user_achieve", "achieve_exp", "击杀怪物 5000000000|死亡 2"},
      {"mo_user_achieve", "achieve_lvs", ""},
      {"mo_user_needlist", "store_value", "灵草 2,石 1"},
      {"mo_user_needlist", "fate_value", "1|灵草 5 2|石 1 1&2"},
      {"mo_user_needlist", "user_value", "37 150,0,x y"},
      {"mo_user_seed", "user_value", "丹,2029-01-01 00:00:00,12&空丹"},
      {"mo_user_seed", "user_use_value", "丹,3|120&散,1|4"},
      {"mo_user_signin", "user_value", "1 0 1 "},
      {"mo_user_greenhandguide", "valuelist", "1005,1001"},
      {"mo_user_collect", "collect_value", "木剑 1|石 1"},
      {"user_player_buff", "player_Buff",
       "至尊卡,2029-12-31 23:00:00,43200,1.68,5&晴,2030-01-01 11:00:00,360,1,4"},
      {"user_emial", "user_value", "1,5"},
      {"mo_user_rewards_state", "accumulated_rewards", "1,0;1|2,1"},
  };
  // In this mode a backslash is an ordinary character and doubling the single quotes is enough:
  // a'b becomes a''b. The mode lasts for the session, so it heads the same text as the updates.
  std::string updates = "SET sql_mode = 'NO_BACKSLASH_ESCAPES';";
  for (const auto& row : texts)
    updates +=
        fmt::format("UPDATE {} SET {} = '{}';", row.table, row.column, join(split(row.text, '\''), "''"));
  db.sql(updates);
  ASSERT_TRUE(load());
  // The stored texts hold 3001 bag entries, two skills and three pets. Those that don't become
  // usable records are missing from the counts, but must still be written back.
  EXPECT_EQ(fmt::format("{} {} {}", SumSave::crt_bag.size(), SumSave::crt_skills.size(),
                        SumSave::crt_pet.pet_list.size()),
            "3000 1 1");

  // Without this, a write that was never sent would go unnoticed, since the old text would still
  // be in place.
  for (const auto& row : texts) db.sql(fmt::format("UPDATE {} SET {} = 'spoilt'", row.table, row.column));
  using S = SumSave;
  for (Base_VO* record : std::initializer_list<Base_VO*>{
           &S::crt_user_unit, &S::crt_hero, &S::crt_artifact, &S::crt_pass, &S::crt_plant, &S::crt_pet,
           &S::crt_explore, &*S::crt_world, &S::crt_achievement, &S::crt_needlist, &S::crt_seeds,
           &S::crt_signin, &S::crt_greenhand, &S::crt_collect, &S::crt_player_buff, &S::CrtMail,
           &S::crt_accumulatedrewards}) {
    record->MysqlData();
  }
  // The bag, equipment, skills and materials are not covered by the records above and are queued
  // list by list.
  for (const List list : {List::bag_value, List::equip_value, List::skill_value, List::material_value})
    Game_Omphalos::Wirte_ResourcesList(list);
  ASSERT_TRUE(save());
  // Comparing inside EXPECT_TRUE keeps a failure from printing the whole bag; the table and column
  // are enough to find it.
  for (const auto& row : texts)
    EXPECT_TRUE(stored(row.table, row.column) == row.text) << row.table << "." << row.column;
}

TEST_F(Saves, ReturningPlayerReadsItsLastRowsAndRecordsTheLogin) {
  ASSERT_TRUE(load() && save());
  // Eleven settings now exist while the player has stored two, and a second mo_user row is added
  // for the same player.
  db.sql(
      "DELETE FROM db_setting; INSERT INTO db_setting (id) SELECT seq FROM seq_1_to_11; UPDATE "
      "mo_user_setting SET setting_value = "
      "'1 2'; "
      "INSERT INTO mo_user (uid, value) VALUES ('hero', '5,0,')");
  // Moves the clock from 12:00:00 to 12:01:00, so that the login time can be told apart from the
  // registration date.
  send("wait 60");
  ASSERT_TRUE(load() && save());
  // The last row wins: 5 rather than the 10000 of the first.
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::灵珠), 5);
  // The settings are padded in memory only, until they next change.
  EXPECT_THAT(SumSave::crt_setting.user_setting, testing::ElementsAre(1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(stored("mo_user_setting", "setting_value"), "1 2");
  EXPECT_EQ(stored("mo_user_base", "COUNT(*), RegisterDate, Nowdate"),
            "1\t2030-01-01 12:00:00\t2030-01-01 12:01:00");
}

// The bad date stops the load. The missing mo_user row would normally be replaced by a default
// one, and a failed load must not queue that either.
TEST_F(Saves, MalformedPlayerRowEndsTheLoadAndOverwritesNothing) {
  ASSERT_TRUE(load() && save());
  db.sql("UPDATE user_player_buff SET player_Buff = '月卡,yesterday,1,1,3'; DELETE FROM mo_user");
  EXPECT_FALSE(load());
  const auto boxes = attempt("confirm").boxes;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_THAT(boxes[0].text, testing::AllOf(HasSubstr("user_player_buff"), HasSubstr("player_Buff")));
  EXPECT_THAT(SumSave::wirtes.entries, IsEmpty());
  send("wait 61");
  // Both reads are joined, so the match also shows that mo_user is still empty after a minute in
  // which saves could have run.
  EXPECT_EQ(stored("user_player_buff", "player_Buff") + stored("mo_user", "*"), "月卡,yesterday,1,1,3");
}

TEST_F(Saves, SecondLoginInheritsNothingAndSavesTheFirstCharacter) {
  ASSERT_TRUE(load("甲") && save());
  db.sql(
      "INSERT INTO mo_user_world VALUES (0, '甲', 1, ''); UPDATE mo_user_rewards_state SET sum_recharge = "
      "10; UPDATE mo_user_value SET skill_value = '灵珠 5 1 0;'");
  // The ceiling is the table's 200 plus a raise of 7. If each login added the raise to the table
  // itself, the second would give 214.
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(notify(NotiList::User_Login));
  EXPECT_EQ(SumSave::crt_world->ceiling(), 207);
  ASSERT_TRUE(notify(NotiList::Read_Instace));  // A new level table keeps the raise.
  EXPECT_EQ(SumSave::crt_world->ceiling(), 207);
  SumSave::par = 2;  // The player is already choosing another zone.
  // Left unsaved on purpose: the next login has to write it for the first player before it
  // replaces the records.
  SumSave::crt_user_unit.verify_data(currency_unit::魔丸, 9);

  SumSave::uid = "乙";
  ASSERT_TRUE(notify(NotiList::User_Login));
  EXPECT_FALSE(SumSave::crt_world);
  EXPECT_THAT(SumSave::crt_skills, IsEmpty());
  // Back at the plain table value, so the first player's raise doesn't reach the second.
  EXPECT_EQ(SumSave::db_lvs.word_lv_max_value[1], 200);
  EXPECT_THAT(send("wait 5").toasts, IsEmpty());
  // The 9 arrived in the first player's row although uid and par had already changed, and the
  // second player starts with 0.
  EXPECT_EQ(stored("mo_user", "uid, LEFT(value, 9)"), "甲\t10000,0,9\n乙\t10000,0,0");
  EXPECT_FALSE(sees("Alert"));
}

TEST_F(Saves, ConfigurationLoadsWholeOrNotAtAll) {
  // Until a load is whole, the login screen asks again.
  db.sql("RENAME TABLE db_dec TO away");
  // With one table out of reach the load fails, and the heroes stay empty too, so no part of a
  // failed load becomes visible.
  EXPECT_FALSE(notify(NotiList::Read_Instace) || SumSave::configured);
  EXPECT_THAT(SumSave::db_heros, IsEmpty());
  db.sql("RENAME TABLE away TO db_dec");
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(notify(NotiList::Read_Instace));
  // Still 5 after two loads; appending to the old tables would give 10.
  EXPECT_EQ(SumSave::base_setting.size() + SumSave::base_settin_uint.size(), 5u);
  EXPECT_EQ(SumSave::db_skills[0].skill_cd, 1.5f);
  EXPECT_THAT(SumSave::db_skills[0].skill_pos_type, IsEmpty());
  EXPECT_THAT(SumSave::db_lvs.world_lv_list_dic.at(1), IsEmpty());
  EXPECT_THAT(SumSave::db_lvs.world_lv_list_dic.at(2), testing::ElementsAre(NamedCount("灵草", 3)));

  // Each entry holds a statement that breaks the configuration, one that mends it, and the text
  // expected in the log. The faults are a value that isn't a number, a second pet of the same name
  // and a missing table.
  const std::tuple<const char*, const char*, const char*> faults[] = {
      {"INSERT INTO db_suit (id, suit_value) VALUES (900, '2 x 3')", "DELETE FROM db_suit",
       "table db_suit, row 900, column suit_value"},
      {"INSERT INTO db_pet (petName) VALUES ('灵狐')", "DELETE FROM db_pet",
       "table db_pet, row 灵狐, column petName"},
      {"RENAME TABLE db_dec TO away", "RENAME TABLE away TO db_dec", "db_dec"},
  };
  // The address is compared, not just the content, because a failed load must leave pointers into
  // the tables valid. This holds in the last round too, when db_pet is already empty, since that
  // load fails as well.
  const db_pet_vo* const fox = SumSave::db_pet_dic.at("灵狐");
  for (const auto& [spoil, mend, message] : faults) {
    db.sql(spoil);
    EXPECT_FALSE(load());
    EXPECT_THAT(news().log, Contains(HasSubstr(message)));
    // What was loaded before stays whole, and where it was.
    EXPECT_TRUE(SumSave::configured);
    EXPECT_EQ(SumSave::db_pet_dic.at("灵狐"), fox);
    EXPECT_EQ(SumSave::base_setting.size() + SumSave::db_skills.size(), 5u);
    db.sql(mend);
  }
  EXPECT_TRUE(load());
}

}  // namespace

}  // namespace yunxu
