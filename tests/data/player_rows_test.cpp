// The player's rows and the zone's rows on a real server: what is stored reads back and is written again in
// its exact form, whatever characters its names hold.
#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "data/small_content.h"
#include "frame/mvc/notify.h"

namespace yunxu {
namespace {

// The same text is first stored and later expected, so it must already be in the exact form the
// record writes.
struct StoredText {
  const char* table;
  const char* column;
  std::string text;
};

/// Quotes, a backslash and a character outside the basic plane, in a name.
std::string odd(const std::string& name) { return name + "'\"\\😀"; }

// With NO_BACKSLASH_ESCAPES the server takes a backslash literally, so doubling the single quotes
// is all the quoting needed: a'b becomes a''b. The mode belongs to the session and is therefore
// set in the same call as the updates. They have no WHERE and change all rows of a table.
void store(TestDatabase& db, const std::vector<StoredText>& texts) {
  std::string updates = "SET sql_mode = 'NO_BACKSLASH_ESCAPES';";
  for (const auto& row : texts)
    updates +=
        fmt::format("UPDATE {} SET {} = '{}';", row.table, row.column, join(split(row.text, '\''), "''"));
  db.sql(updates);
}

TEST_F(Saves, PlayerRowsKeepEveryCharacterOfTheirNames) {
  // The first load and save put the new player's rows into the tables; an UPDATE would otherwise
  // find nothing to change. The world row is inserted by hand, since it is not created until a
  // small world is opened.
  ASSERT_TRUE(load() && save());
  db.sql("INSERT INTO mo_user_world VALUES (0, 'hero', 4, '2029-01-01 00:00:00&37')");
  std::vector<StoredText> texts = {
      {"mo_user_hero", "hero_name", odd("名")},
      {"mo_user_hero", "hero_value", "剑修|0 1 2 3 4," + odd("琉璃")},
      {"mo_user_artifact", "artifact_value", odd("天机扇") + " 2,玄铁 1,"},
      {"mo_user_collect", "collect_value", odd("木剑") + " 1|石 1"},
      {"mo_user_achieve", "achieve_exp", odd("击杀") + " 5000000000|死亡 2"},
      {"mo_user_achieve", "achieve_lvs", "死亡 1"},
      {"mo_user_needlist", "store_value", odd("灵草") + " 2,石 1"},
      {"mo_user_needlist", "map_value", odd("秘境") + " 1"},
      {"mo_user_needlist", "fate_value", "1|" + odd("灵草") + " 5 2&2|石 1 1"},
      {"mo_user_needlist", "user_value", "37 150,0," + odd("x")},
      {"mo_user_pass", "user_value", "1,1,0,|0,"},
      {"mo_user_pass", "day_state_value", "3|-1|0|0|0|9"},
      {"mo_user_signin", "user_value", "1 0 1 "},
      {"mo_user_seed", "user_value", odd("丹") + ",2029-01-01 00:00:00,12&空丹"},
      {"mo_user_seed", "formula_value", odd("方") + ",3,灵草,石"},
      {"mo_user_seed", "user_use_value", odd("丹") + ",3|120"},
      {"user_player_buff", "player_Buff", odd("月卡") + ",2029-12-31 23:00:00,43200,1.5,3"},
      {"mo_user_greenhandguide", "valuelist", "1005,1001"},
      {"mo_user_plant", "user_value", odd("天麻") + "|2029-05-06 07:08:09&0|2030-01-01 12:00:00"},
      {"mo_user_pet", "user_value",
       "灵狐,2029-01-01 00:00:00,1,2,3,1 2 |3 4 |5 6 ,1&" + odd("失传的兽") + ",x,1,1,0,||,0&" + odd("蛋") +
           ",2029-02-02 00:00:00"},
      {"mo_user_pet_explore", "user_value",
       "灵狐 2029-01-01 00:00:00|2029-01-02 00:00:00,2029-01-03 00:00:00," + odd("灵草") + " 2.石 1"},
      {"mo_user_world", "user_value", "2029-01-01 00:00:00&37"},
      {"user_emial", "user_value", "1,5"},
      {"mo_user_rewards_state", "accumulated_rewards", "1,0;1|2,1"},
      {"user_rank", "value", "hero,剑修," + odd("名") + ",1,2500;v,法修,乙,2,90;"},
      {"user_world_boss_rank", "value", "hero," + odd("名") + ",5000000000;v,乙,3"},
  };
  store(db, texts);
  db.sql(
      "UPDATE mo_user_signin SET now_time = '2029-12-31', number = 4, max_number = 5;"
      "UPDATE mo_user_rewards_state SET Real_recharge = 6, sum_recharge = 16;"
      "UPDATE mo_user_greenhandguide SET crt_task = 1001; UPDATE mo_user_plant SET plantLeve = 2;"
      "UPDATE mo_user_pass SET pass_lv = 3, pass_exp = 40, Max_task_number = 7");
  ASSERT_TRUE(load());
  // The load enters the hero as it stands into the power ranking.
  for (auto& row : texts) {
    // The stored 2500 is replaced during the load by the hero's computed power, so the expected
    // text is built from that value. The table name is a plain char pointer, and the string_view
    // makes this a comparison of characters, not of addresses.
    if (row.table == std::string_view("user_rank"))
      row.text = fmt::format("hero,剑修,{},1,{};v,法修,乙,2,90;", odd("名"), SumSave::crt_MaxHero.totalPower);
  }
  EXPECT_EQ(SumSave::crt_hero.hero_name, odd("名"));
  // One of the three stored entries counts as a pet; the one missing from the content and the egg
  // are kept elsewhere, yet must still be written back.
  EXPECT_EQ(SumSave::crt_pet.pet_list.size(), 1u);
  EXPECT_EQ(SumSave::crt_world->World_Lv, 4);
  EXPECT_EQ(SumSave::user_ranks.lists[0].rank_name, odd("名"));
  EXPECT_EQ(SumSave::crt_world_boss_rank.lists[0].value, 5'000'000'000);

  // These tables also hold numbers that are not in the list of texts, so their rows are compared
  // whole.
  const char* whole_rows[] = {"mo_user_signin", "mo_user_rewards_state", "mo_user_greenhandguide",
                              "mo_user_plant",  "mo_user_pass",          "mo_user_world"};
  std::map<std::string, std::string> before;
  for (const char* table : whole_rows) before[table] = stored(table, "*");
  // The rows are spoilt after the load, while the records in memory keep the good values. A column
  // that the save leaves out then shows up as spoilt, where it would otherwise match by never
  // having been touched.
  for (const auto& row : texts) db.sql(fmt::format("UPDATE {} SET {} = 'spoilt'", row.table, row.column));
  db.sql(
      "UPDATE mo_user_signin SET now_time = '2000-01-01', number = 0, max_number = 0;"
      "UPDATE mo_user_rewards_state SET Real_recharge = 0, sum_recharge = 0; UPDATE mo_user_world SET "
      "World_Lv = 0; UPDATE mo_user_greenhandguide SET crt_task = 0; UPDATE mo_user_plant SET plantLeve = 0;"
      "UPDATE mo_user_pass SET pass_lv = 0, pass_exp = 0, Max_task_number = 0");

  using S = SumSave;
  // No operation has changed these records since the load, so each is queued by hand. A table
  // added to the texts above needs its record here as well, or its column stays spoilt.
  for (Base_VO* record : std::initializer_list<Base_VO*>{
           &S::crt_hero, &S::crt_artifact, &S::crt_pass, &S::crt_plant, &S::crt_pet, &S::crt_explore,
           &*S::crt_world, &S::crt_achievement, &S::crt_needlist, &S::crt_seeds, &S::crt_signin,
           &S::crt_greenhand, &S::crt_collect, &S::crt_player_buff, &S::CrtMail, &S::crt_accumulatedrewards,
           &S::user_ranks, &S::crt_world_boss_rank}) {
    record->MysqlData();
  }
  ASSERT_TRUE(save());
  for (const auto& row : texts)
    EXPECT_TRUE(stored(row.table, row.column) == row.text) << row.table << "." << row.column;
  for (const char* table : whole_rows) EXPECT_EQ(stored(table, "*"), before[table]) << table;
  // The record writes the date alone, and the column gives it back as midnight of that day.
  EXPECT_EQ(stored("mo_user_signin", "now_time"), "2029-12-31 00:00:00");
}

TEST_F(Saves, ZoneRowsReadBackInTheirStoredForm) {
  ASSERT_TRUE(load() && save());
  const std::vector<StoredText> texts = {
      {"user_trial_towers", "value", "hero," + odd("名") + ",12;v,乙,3"},
      {"db_world_boss", "DamageLevel", "1 1|2 3000|3 9000000000"},
      {"db_world_boss", "boos_Name", odd("王")},
  };
  store(db, texts);
  // The life is negative and the damage and last reward step exceed 32 bits, so a lost sign or a
  // narrowed number would show in the rows below.
  db.sql(
      "UPDATE db_world_boss SET maxhp = '-12', number = 3, UpTime = '2030-01-01 11:00:00'; UPDATE "
      "user_world_boss_copy1 SET damage "
      "= 5000000000, datetime = '2029-12-31 10:00:00'");
  ASSERT_TRUE(load());
  EXPECT_EQ(SumSave::crt_Trial_Tower_rank.SetData(), texts[0].text);
  const db_world_boos& boss = SumSave::db_world_boos;
  // The full life follows from the number 3, giving 3000000, and not from the stored life of -12.
  EXPECT_EQ(fmt::format("{} {} {}", boss.name, boss.full_life(), boss.DamageLevel_List.back().second),
            odd("王") + " 3000000 9000000000");
  EXPECT_THAT(SumSave::db_world_boos.Set_Instace_String(),
              testing::ElementsAre("0", "1", odd("王"), "-12", "3", texts[1].text, "2030-01-01 11:00:00"));
  EXPECT_THAT(SumSave::crt_world_boss_hurt.Set_Instace_String(),
              testing::ElementsAre("0", "hero", "1", "5000000000", "2029-12-31 10:00:00"));
}

TEST_F(Saves, ReceivedMailsLeaveOnlyTheirOwnRows) {
  ASSERT_TRUE(load() && save());
  // Two mails belong to the hero, one to another player, and one carries -1 as both par and uid.
  // The column dec needs backticks because DEC is a reserved word in MySQL.
  db.sql(
      "INSERT INTO server_mail (id, mail_time, mail_par, uid, user_value, `dec`, moeny) VALUES "
      "(1, '2029-12-30 08:00:00', 1, 'hero', '1 灵珠 5', '一', 0), "
      "(2, '2029-12-30 08:00:00', 1, 'hero', '2 灵草 1', '二', 6), "
      "(3, '2029-12-30 08:00:00', 1, 'other', '', '三', 0), "
      "(4, '2029-12-30 08:00:00', -1, '-1', '', '四', 0)");
  ASSERT_TRUE(notify(NotiList::Read_Mail));
  ASSERT_EQ(SumSave::Db_Mails.size(), 4u);
  // The mails are received in the reverse order of their ids, so the history can show which order
  // it follows. Reading mail brought in all four rows, and the lookup must succeed because its
  // result is dereferenced at once.
  for (int id : {2, 1}) {
    db_mail_vo& mail = *ArrayHelper::FindBy(SumSave::Db_Mails, &db_mail_vo::mail_id, id);
    mail.queue_receipt();
  }
  ASSERT_TRUE(save());
  // The rows of the other player and of uid -1 stay, as each delete names a single id and uid.
  EXPECT_EQ(db.sql("SELECT id FROM server_mail ORDER BY id"), "3\n4");
  // Sorted by the history table's own id, mail 2 comes before mail 1, which is the order of
  // receipt.
  EXPECT_EQ(
      db.sql(
          "SELECT mail_time, mail_par, uid, user_value, `dec`, moeny FROM history_server_mail ORDER BY id"),
      "2029-12-30 08:00:00\t1\thero\t2 灵草 1\t二\t6\n"
      "2029-12-30 08:00:00\t1\thero\t1 灵珠 5\t一\t0");
}

TEST_F(Saves, OpenedSmallWorldIsSavedWithTheFarmsFirstPlot) {
  ASSERT_TRUE(load() && save());
  open_small_world();
  // The second opening must add neither a world row nor another plot; the stored values below
  // would then hold a second line or a second entry.
  open_small_world();
  ASSERT_TRUE(save());
  EXPECT_EQ(stored("mo_user_world", "uid, World_Lv, user_value"), "hero\t1\t2030-01-01 12:00:00&0");
  EXPECT_EQ(stored("mo_user_plant", "user_value"), "0|2030-01-01 12:00:00");
  // Loading again shows that the saved texts are also readable: the world returns at level 1 and
  // the farm with its single empty plot.
  ASSERT_TRUE(load());
  EXPECT_EQ(SumSave::crt_world->World_Lv, 1);
  EXPECT_EQ(SumSave::crt_plant.user_plants.size(), 1u);
}

}  // namespace
}  // namespace yunxu
