/*
 * Exercises the rows that several players share, and the log of unusual gains, against a real
 * database. The tests load a player, change tables directly as other clients would, send a
 * notification or change a record, and then look at the stored rows. Zones are told apart by par.
 */
#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "data/small_content.h"
#include "frame/mvc/notify.h"

namespace yunxu {
namespace {

using testing::IsEmpty;

TEST_F(Saves, FallenBossIsFollowedByExactlyOneGeneration) {
  ASSERT_TRUE(load());
  // One row lies in the player's zone and one in zone 2, which must come through the archiving
  // untouched.
  db.sql("INSERT INTO user_world_boss_copy1 (uid, par, damage) VALUES ('other', 1, 7), ('elsewhere', 2, 9)");
  WorldBossHit fatal{5'000'000'000}, late{1}, fresh{3};
  ASSERT_TRUE(notify(NotiList::Read_Crate_world_boss_update, &fatal) &&
              notify(NotiList::Read_Crate_world_boss_update, &late));
  EXPECT_TRUE(fatal.counted && !late.counted);
  // The second request finds the boss already replaced, so its number ends at 2, not 3.
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(notify(NotiList::Read_Crate_RecordAndClearWorldBoss));
  EXPECT_EQ(stored("db_world_boss", "number, maxhp"), "2\t2000000");
  EXPECT_EQ(stored("history_world_boss", "uid, damage"), "hero\t5000000000\nother\t7");
  EXPECT_THAT(SumSave::crt_world_boss_rank.lists, IsEmpty());

  db.sql("DELETE FROM user_world_boss_copy1 WHERE par = 1");  // As another client's archiving does.
  ASSERT_TRUE(notify(NotiList::Read_Crate_world_boss_update, &fresh));
  EXPECT_EQ(stored("user_world_boss_copy1", "uid, damage"), "elsewhere\t9\nhero\t3");
}

TEST_F(Saves, BroadcastsKeepTheLastFifty) {
  ASSERT_TRUE(load());
  // The 53 rows and the new message make 54; keeping fifty leaves the ids 5 to 54. The quoted text
  // must be stored as plain data.
  db.sql("INSERT INTO user_message_window (id) SELECT seq FROM seq_1_to_53");
  ASSERT_TRUE(notify(NotiList::Read_Huser_MessageWindow, std::string("'; DROP TABLE x; --")) &&
              notify(NotiList::Read_Message_Window));
  EXPECT_EQ(stored("user_message_window", "MIN(id), MAX(id)"), "5\t54");
  EXPECT_EQ(SumSave::crt_message_window.back().prizedraw_value, "'; DROP TABLE x; --");
}

TEST_F(Saves, MalformedMailSpoilsOnlyItself) {
  ASSERT_TRUE(load());
  db.sql(
      "INSERT INTO server_mail (user_value) VALUES ('1 灵珠 5,2 灵草 1,1 魔丸 2'), (NULL), ('1 灵草 5'), ('2 "
      "灵草'), ('2 灵草 1,2 灵草 2'), ('3 x 1')");
  ASSERT_TRUE(notify(NotiList::Read_Mail));
  EXPECT_THAT(ArrayHelper::Select(SumSave::Db_Mails,
                                  [](const db_mail_vo& mail) { return mail.fault.empty() ? 1 : 0; }),
              testing::ElementsAre(1, 1, 0, 0, 0, 0));
  EXPECT_EQ(join_counts(SumSave::Db_Mails[0].mail_dec.at(1), ","), "灵珠 5,魔丸 2");
}

TEST_F(Saves, GainAboveItsLimitIsReportedAndKept) {
  ASSERT_TRUE(load());
  // A gain of 1000 equals the limit and goes unreported; 1001 is logged. Both are kept, giving
  // 2001.
  SumSave::crt_bag_resources.change({{"灵草", 1000}});
  // The database is down during this change, so its report has to wait until the later save.
  db.stop();
  SumSave::crt_bag_resources.change({{"灵草", 1001}});
  db.start();
  SumSave::crt_user_unit.verify_data(currency_unit::灵珠, 5'000'000'001);
  ASSERT_TRUE(save());
  EXPECT_EQ(stored("loglist", "line"),
            "异常收益 hero 灵草 1001 上限 1000\n异常收益 hero 灵珠 5000000001 上限 5000000000");
  EXPECT_EQ(stored("mo_user_value", "material_value"), "灵草 2001");
}

}  // namespace

}  // namespace yunxu
