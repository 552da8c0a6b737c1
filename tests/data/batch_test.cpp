/*
 * Exercises the save queue in SumSave::wirtes against a real MySQL server that the tests stop,
 * freeze, slow down with triggers or share between clients. A test changes the records in SumSave,
 * which queues writes, sends the queue as one batch and compares the stored rows with what was
 * played. The Saves tests drive one client inside this process, while two of the Clients tests
 * fork children, because SumSave is static state that one process can't hold twice.
 */
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "data/db/deployment.h"
#include "data/proxies/mysql_proxy.h"
#include "data/proxies/user_instace_proxy.h"
#include "data/small_content.h"
#include "frame/common/upcalls.h"
#include "frame/mvc/notify.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace yunxu {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Table = Mysql_Table_Name;

/// A payment and what it buys, in two tables.
void buy_a_level() {
  // No MysqlData call is needed for the balance, because verify_data queues that write itself. One
  // call takes a new player from 10000 and level 1 to 9900 and level 2.
  SumSave::crt_user_unit.verify_data(currency_unit::灵珠, -100);
  ++SumSave::crt_hero.hero_Lv;
  SumSave::crt_hero.MysqlData();
}

// The join has no condition, so it gives a single line just while both tables hold one row. The
// balance is the first number of a comma list, hence "9900\t2" after one purchase.
constexpr const char* purchase = "SELECT SUBSTRING_INDEX(value, ',', 1), hero_lv FROM mo_user, mo_user_hero";

// The three tables are read in one unconditional join, so the single expected line also proves
// that one row is left in each.
TEST_F(Saves, UpdatesMergeButNeverOvertakeAnInsertAndEveryDeleteRuns) {
  ASSERT_TRUE(load() && save());
  db.sql("INSERT INTO server_mail (id, uid) VALUES (1, 'hero'), (2, 'hero'), (3, 'hero')");
  buy_a_level();
  SumSave::crt_hero.grant_hero("法修");
  user_world_vo world;
  // This update is queued before the row exists. If the later one, with World_Lv 2, were merged
  // into it, it would run ahead of the insert and change nothing.
  world.MysqlData();
  world.queue_insert();
  world.World_Lv = 2;
  world.MysqlData();
  // Two deletes on the same table must both run. Mail 2 alone remains; if the second replaced the
  // first, mail 1 would remain too.
  for (const char* id : {"1", "3"}) queue_write(Mysql_Type::Delete, Table::server_mail, {id}, {"id"});
  ASSERT_TRUE(save());
  EXPECT_EQ(
      stored("mo_user_hero, mo_user_world, server_mail", "hero_lv, hero_value, World_Lv, server_mail.id"),
      "2\t剑修,法修\t2\t2");
  EXPECT_THAT(SumSave::wirtes.entries, IsEmpty());
}

TEST_F(Saves, NothingIsLostWhileTheServerIsStoppedKilledOrFrozen) {
  ASSERT_TRUE(load());
  // A stopped or killed server refuses connections, while a frozen one keeps its sockets open and
  // never answers, so that only a timeout reveals it.
  const std::pair<std::function<void()>, std::function<void()>> outages[] = {
      {[&] { db.stop(); }, [&] { db.start(); }},
      {[&] { db.signal(SIGKILL); }, [&] { db.start(); }},
      {[&] { db.signal(SIGSTOP); }, [&] { db.signal(SIGCONT); }},
  };
  int level = 1;
  for (const auto& [begin, end] : outages) {
    begin();
    buy_a_level();
    // Thirty seconds hold several attempts to save, yet the player is told of the outage once.
    EXPECT_THAT(send("wait 30").toasts, ElementsAre(HasSubstr("网络链接中断")));
    end();
    for (int tries = 0; tries < 500 && !save(); ++tries) usleep(10'000);
    // The level carries over from one outage to the next, so a lost or repeated batch shows up
    // here: 9900 and 2, then 9800 and 3, then 9700 and 4.
    EXPECT_EQ(db.sql(purchase), fmt::format("{}\t{}", 10000 - 100 * level, level + 1));
    ++level;
  }
}

TEST_F(Saves, ConnectionLostInMidBatchKeepsTheWholeBatch) {
  ASSERT_TRUE(load() && save());
  // Outlasts the read timeout, after the payment is written in the same transaction.
  db.sql("CREATE TRIGGER slow BEFORE UPDATE ON mo_user_hero FOR EACH ROW SET @slept = SLEEP(3)");
  buy_a_level();
  EXPECT_FALSE(save());
  EXPECT_THAT(news().toasts, ElementsAre(HasSubstr("网络链接中断")));
  db.sql("DROP TRIGGER slow");
  // Dropping the trigger needs an exclusive lock on mo_user_hero and so waits for a transaction
  // still using it. Both tables then show the old values: the payment was rolled back along with
  // the level.
  EXPECT_EQ(db.sql(purchase), "10000\t1");
  for (int tries = 0; tries < 500 && !save(); ++tries) usleep(10'000);
  EXPECT_EQ(db.sql(purchase), "9900\t2");
  EXPECT_THAT(SumSave::wirtes.entries, IsEmpty());
}

TEST_F(Saves, ServerThatKeepsFewStatementsStillTakesEverything) {
  // The server's limit counts the statements that every client keeps, so each keeps only a few.
  ASSERT_TRUE(load() && save());
  // Read after a full load and save, when the client has already run many different statements.
  EXPECT_LE(
      parse<int>(db.sql("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME "
                        "= 'PREPARED_STMT_COUNT'")),
      32);
  // The limit covers the whole server, and preparing a statement beyond it fails. The new player's
  // load and first batch then have to fit within 12.
  db.sql("SET GLOBAL max_prepared_stmt_count = 12");
  ASSERT_TRUE(load("新人") && save());
  buy_a_level();
  ASSERT_TRUE(save());
  EXPECT_EQ(
      db.sql("SELECT LEFT(value, 4), hero_lv FROM mo_user JOIN mo_user_hero USING (uid) WHERE uid = '新人'; "
             "SELECT COUNT(*) FROM mo_user_collect WHERE uid = '新人'"),
      "9900\t2\n1");
}

// A batch with a refused statement fails as a whole twice, payment included. On the third attempt
// the rest is committed, and the refused writes stay queued until the server accepts them.
TEST_F(Saves, RefusedStatementHoldsBackItsBatchOnlyForAWhile) {
  ASSERT_TRUE(load() && save());
  db.sql("CREATE TRIGGER refuse BEFORE INSERT ON mo_user_world FOR EACH ROW SIGNAL SQLSTATE '45000'");
  buy_a_level();
  user_world_vo world;
  world.queue_insert();
  world.World_Lv = 5;
  world.MysqlData();

  // The second save runs because the first returns false, so this line makes exactly two attempts.
  EXPECT_FALSE(save() || save());
  EXPECT_EQ(db.sql(purchase), "10000\t1");
  EXPECT_THAT(news().log, Contains(HasSubstr("mo_user_world")));
  EXPECT_TRUE(save());
  EXPECT_EQ(db.sql(purchase), "9900\t2");
  db.sql("DROP TRIGGER refuse");
  EXPECT_TRUE(save());
  // The update to 5 had to wait along with the insert, since without a row it would have changed
  // nothing.
  EXPECT_EQ(stored("mo_user_world", "World_Lv"), "5");
}

TEST_F(Saves, BatchWhoseAnswerWasLostInsertsNothingTwice) {
  ASSERT_TRUE(load() && save());
  user_world_vo().queue_insert();
  // Copied before the save, which empties the queue.
  Base_Wirte_VO unanswered = SumSave::wirtes.entries.at(0);
  ASSERT_TRUE(save());
  // With the id of the stored row as tried_id, the copy looks like an insert that was committed
  // although its answer never came. Sending it again must find that row instead of adding a
  // second.
  unanswered.tried_id = parse<int>(stored("mo_user_world", "id"));
  SumSave::wirtes.entries.push_back(unanswered);
  ASSERT_TRUE(save());
  EXPECT_EQ(stored("mo_user_world", "COUNT(*)"), "1");
}

TEST_F(Saves, OfTwoClientsOnlyTheNewerWrites) {
  ASSERT_TRUE(load() && save());
  // Both clients share SumSave, so a purchase belongs to whichever proxy sends the queue. The
  // newer login takes the account and writes the first purchase; the second is left to the older
  // client, which is turned away.
  User_Instace_Proxy newer;
  newer.User_Login();
  buy_a_level();
  newer.Execute_Write(SumSave::wirtes);
  buy_a_level();
  send("wait 15");
  const auto boxes = send("confirm").boxes;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title + boxes[0].text, "异常提示多开游戏已关闭");
  // Requests outside the save queue are refused as well.
  EXPECT_FALSE(notify(NotiList::Refresh_Trial_Tower, 3));

  // Logging in again takes the account back, without what was played while it was lost.
  buy_a_level();
  ASSERT_TRUE(load() && save());
  EXPECT_EQ(db.sql(purchase), "9900\t2");
}

TEST_F(Saves, VersionMismatchWarnsButStillSavesAndQuittingSavesTheRest) {
  ASSERT_TRUE(load());
  db.sql("INSERT INTO versions (Version) VALUES ('9')");
  buy_a_level();
  EXPECT_THAT(send("wait 5").toasts, ElementsAre("游戏版本不匹配，请更新游戏！"));
  EXPECT_EQ(SumSave::nowtime, Clock::now());
  EXPECT_EQ(db.sql(purchase), "9900\t2");
  // From the fourth mismatch on, the login screen comes back as well.
  int logins_shown = 0;
  upcalls.show_login = [&] { ++logins_shown; };
  // The mismatch above was the first, so these are the second to the fifth: nothing at the second
  // and third, then one login screen at the fourth and another at the fifth.
  for (const int shown : {0, 0, 1, 2}) {
    EXPECT_THAT(send("wait 5").toasts, ElementsAre("游戏版本不匹配，请更新游戏！"));
    EXPECT_EQ(logins_shown, shown);
  }
  buy_a_level();
  // No time passes after the purchase, so quitting itself has to send the batch.
  send("quit");
  EXPECT_EQ(db.sql(purchase), "9800\t3");
}

/// Runs a client's data layer in a process of its own.
int fork_client(const TestDatabase& db, const std::string& uid,
                const std::function<void(User_Instace_Proxy&)>& play) {
  // The child leaves through _exit on both paths, so its copies of the test's objects, the
  // TestDatabase among them, are never destroyed there. The write before play stores the rows that
  // the login queued, and play starts from an empty queue.
  if (const int pid = fork(); pid != 0) return pid;
  try {
    deployment.database = {.socket = db.folder() + "/socket", .user = "yunxu"};
    MySql_Proxy().Read_Instace();
    SumSave::uid = uid;
    User_Instace_Proxy proxy;
    proxy.User_Login();
    proxy.Execute_Write(SumSave::wirtes);
    play(proxy);
  } catch (...) {
    _exit(1);
  }
  _exit(0);
}

TEST(Clients, ConnectionSettingsReachTheServerAndThePasswordIsNeverTold) {
  const TestDatabase db;
  Texts lines;
  set_log_sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  const sql::Settings good{.socket = db.folder() + "/socket", .user = "yunxu"};
  // The wrong password comes first because the single log line expected below is that of the first
  // failure.
  const std::pair<sql::Settings, const char*> cases[] = {
      {{.socket = good.socket, .user = "yunxu", .password = "秘密-sesame"}, "Access denied"},
      {{.socket = good.socket, .database = "elsewhere", .user = "yunxu"}, "elsewhere"},
      {{.socket = good.socket, .user = "yunxu", .tls_verify = true}, "SSL"},
  };
  for (const auto& [settings, message] : cases) {
    deployment.database = settings;
    std::string failure;
    try {
      MySql_Proxy().Read_Instace();
    } catch (const OperationFailed& error) {
      failure = error.what();
    }
    EXPECT_THAT(failure, HasSubstr(message));
    EXPECT_THAT(failure, testing::Not(HasSubstr("sesame")));
  }
  // An outage is logged once, when it begins.
  EXPECT_THAT(lines,
              ElementsAre(testing::AllOf(HasSubstr("Access denied"), testing::Not(HasSubstr("sesame")))));
  deployment.database = good;
  EXPECT_NO_THROW(MySql_Proxy().Read_Instace());
  // The sink refers to the local lines and must not outlive them.
  set_log_sink({});
}

TEST(Clients, ServerTimeIsReadOnTheDevicesWallClock) {
  const TestDatabase db;
  // POSIX zone strings count westwards, so -8 means eight hours east of UTC.
  setenv("TZ", "CST-8", 1);  // Eight hours ahead of the server, as a player in China of a server in UTC.
  tzset();
  MysqlDbAccess session({.socket = db.folder() + "/socket", .user = "yunxu"});
  // A server time taken over without conversion would be 28,800 seconds off.
  EXPECT_LE(std::abs(session.QueryTime().seconds() - Clock::now().seconds()), 60);
}

TEST(Clients, KilledInMidBatchLeavesNoneOfIt) {
  const TestDatabase db;
  db.sql(small_content);
  db.sql("CREATE TRIGGER slow BEFORE UPDATE ON mo_user_hero FOR EACH ROW SET @slept = SLEEP(30)");
  const int pid = fork_client(db, "hero", [](User_Instace_Proxy& proxy) {
    buy_a_level();
    proxy.Execute_Write(SumSave::wirtes);
  });
  // Reading uncommitted data shows the payment while the trigger still holds up the level, which
  // is the moment to kill the client. The loop also ends if the child exits early.
  const char* paid_but_uncommitted =
      "SET SESSION TRANSACTION ISOLATION LEVEL READ UNCOMMITTED; SELECT LEFT(value, 4) FROM mo_user";
  while (db.sql(paid_but_uncommitted) != "9900" && waitpid(pid, nullptr, WNOHANG) == 0) continue;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  // The restart ends a transaction that the server may still be running for the dead client.
  db.stop();
  db.start();
  EXPECT_EQ(db.sql(purchase), "10000\t1");
}

TEST(Clients, ManyInANewZoneLoseNoDamageAndNoEntry) {
  constexpr int clients = 6;
  const TestDatabase db;
  db.sql(small_content);
  // Every client starts its rounds when the pipe closes, so that they run into one another.
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  std::vector<int> pids;
  for (int i = 1; i <= clients; ++i) {
    pids.push_back(fork_client(db, to_text(i), [i, start](User_Instace_Proxy& proxy) {
      char never;
      // Each child inherits the write end, and the pipe reports its end only when every copy is
      // closed.
      close(start[1]);
      // Nothing is ever written, so read returns 0 at the end of the pipe and anything else is an
      // error.
      if (read(start[0], &never, 1) != 0) _exit(1);
      // Once each, so that an entry that one client erases is not simply written again by a later round.
      proxy.Refresh_Trial_Tower(i);
      SumSave::user_ranks.enter({to_text(i), "剑修", "名,字", 1, i});
      proxy.Refresh_Rank();
      for (int round = 0; round < 10; ++round) {
        WorldBossHit hit{i};
        proxy.world_boss_update(hit);
      }
    }));
  }
  close(start[0]);
  close(start[1]);
  for (const int pid : pids) {
    int status = -1;
    waitpid(pid, &status, 0);
    // A child that threw exits with 1 and one killed by a signal reports that signal, so both give
    // a nonzero status.
    EXPECT_EQ(status, 0);
  }
  // Client i hits ten times for i, which makes 10 * (1+2+3+4+5+6) = 210, both off the boss and in
  // the players' own totals.
  EXPECT_EQ(
      db.sql("SELECT 1000000 - maxhp FROM db_world_boss; SELECT SUM(damage) FROM user_world_boss_copy1"),
      "210\n210");
  EXPECT_EQ(db.sql("SELECT value FROM user_trial_towers"), "6,,6;5,,5;4,,4;3,,3;2,,2;1,,1");
  // Sixty hits still leave one entry per client.
  EXPECT_EQ(split(db.sql("SELECT value FROM user_world_boss_rank"), ';').size(), 6u);
  // A comma separates the fields, so the one in the name is stored in its full-width form.
  EXPECT_THAT(split_nonempty(db.sql("SELECT value FROM user_rank"), ';'),
              testing::AllOf(testing::SizeIs(clients), Contains("6,剑修,名，字,1,6")));
}

}  // namespace

}  // namespace yunxu
