/*
 * Tests the login screen inside the test process on a real database: agreement, store login, zone
 * list, and then either the store road or the account form into the game. The fixture's helpers
 * build on each other in that order, because each step is refused or out of reach until the one
 * before it is done. Tests change the shared zone list, script the store's answers or make the
 * database fail. They then check toasts, preferences, the keyring, SumSave and the account tables,
 * so that a refused step is also shown to have written nothing.
 */
#include "data/records/sum_save.h"
#include "frame/login/game_login.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/ui_manager.h"
#include "platform/storage/credentials.h"
#include "platform/storage/preferences.h"
#include "platform/store/stand_in_store.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;

// The zones are the numbered children of this node, counted from 0, so "/#2" is the third zone.
constexpr const char* zones = "TheServer/TheServerList/Viewport/Content";
constexpr const char* confirm_zone = "tap TheServer/CurrentTheServer/TheServerUP";

/// The login screen on a real server, up to the store login's answer.
class LoginScreen : public DataTest {
 protected:
  void open_screen() {
    UI_Manager::I().TogglePanel(Panel_List::panel_login, true);
    // The step lets the new panel take its place before the first tap looks for it.
    step();
    send("tap AgreementWindow/close_button");
  }
  void pass_store_login() {
    // Must come before the tap, which is otherwise answered with a toast and starts no login.
    send("set AgreementButter/Toggle on");
    send("tap panel_login/Taplogin");
    send("wait 0.1");
  }
  std::string zone(int index) { return text(fmt::format("{}/#{}", zones, index)); }
  void open_account_form() {
    pass_store_login();
    send("tap panel_login/login");
    // The account button is refused without a chosen zone, so the first one is picked.
    send(fmt::format("tap {}/#0", zones));
    send("tap TheServer/CurrentTheServer/account_login");
  }
  /// The password that the keyring holds for the form, read as the form reads it. Off screen, a test that
  /// asks for it first has a keyring in memory.
  std::optional<std::string> kept_password() {
    std::optional<std::string> kept;
    Credentials::load("密码", [&](const std::string& secret) { kept = secret; });
    // The secret arrives through the callback during this step and not from load itself. Without a
    // kept password the result stays empty.
    step();
    return kept;
  }
  std::string store_rows() { return db.sql("SELECT COUNT(*) FROM mo_user_tap"); }
};

TEST_F(LoginScreen, AZoneCountsDownToItsOpeningAndOnlyThenLetsThePlayerIn) {
  open_screen();
  // The zones must have been read before the test may change entries of the list.
  ASSERT_TRUE(SumSave::configured);
  SumSave::db_pars.at(2).opentime = SumSave::nowtime + 90;
  db_base_par hidden = SumSave::db_pars.at(0);
  // A copy of the first zone with device 0 is not listed, so the list still shows three entries
  // although db_pars has one more.
  hidden.device = 0;
  hidden.index = 9;
  SumSave::db_pars.push_back(hidden);
  pass_store_login();
  send("tap panel_login/login");

  EXPECT_EQ(send("texts " + std::string(zones)).texts.size(), 3u);
  EXPECT_EQ(zone(0), "青云一区\n开区:2025-01-01 10:00:00");
  EXPECT_EQ(zone(2), "太虚三区\n倒计时:00:01:30");
  EXPECT_THAT(send(fmt::format("tap {}/#2", zones)).toasts, ElementsAre("选择了太虚三区"));
  EXPECT_EQ(text("TheServer/CurrentTheServer/TheServerText"), "选中 太虚三区");
  // A closed zone can be chosen, but both roads out of it are refused: the account form here and
  // the store road below.
  EXPECT_THAT(send("tap TheServer/CurrentTheServer/account_login").toasts, ElementsAre("当前服务器暂未开启"));
  send("wait 1");
  EXPECT_EQ(zone(2), "太虚三区\n倒计时:00:01:29");
  EXPECT_THAT(send(confirm_zone).toasts, ElementsAre("当前服务器暂未开启"));
  EXPECT_EQ(store_rows(), "0");

  // 1 + 89 seconds make up the 90, so the zone is open at the very second of its opening time.
  send("wait 89");
  EXPECT_EQ(zone(2), "太虚三区\n开区:" + SumSave::db_pars.at(2).opentime.text());
  send(confirm_zone);
  // The row and the preference hold the zone's own number, 3, not its place in the list, which is
  // 2.
  EXPECT_EQ(db.sql("SELECT par FROM mo_user_tap"), "3");
  EXPECT_TRUE(SumSave::player_loaded);
  EXPECT_EQ(Preferences::number("选区"), 3);
  EXPECT_FALSE(sees("panel_login"));
  EXPECT_TRUE(sees("panel_main"));
}

TEST_F(LoginScreen, WhileTheDatabaseIsAwayTheRetryToastStaysOneLine) {
  db.stop();
  open_screen();
  const Answer waiting = attempt("wait 5");
  // The screen tries about once a second. Asking for 4 in 5 seconds leaves room for one that falls
  // outside the wait.
  EXPECT_GE(std::ranges::count(waiting.toasts, std::string("网络链接中断，请重试")), 4);
  // Every retry reports its toast, yet a repeated text does not add a line on the screen.
  EXPECT_THAT(send("texts Alert_Dec/container").texts, ElementsAre("网络链接中断，请重试"));
  // Another text still stacks below it.
  Alert_Dec::Show("选择了青云一区");
  EXPECT_THAT(send("texts Alert_Dec/container").texts, ElementsAre("网络链接中断，请重试", "选择了青云一区"));
  db.start();
  attempt("wait 2");
  EXPECT_TRUE(SumSave::configured);
  // This wait proves two things: no retry runs any more, and the lines that were showing have gone
  // by its end.
  EXPECT_THAT(send("wait 4").toasts, testing::IsEmpty());
  EXPECT_THAT(send("texts Alert_Dec/container").texts, testing::IsEmpty());
}

TEST_F(LoginScreen, NothingIsSentBeforeTheAgreementIsAccepted) {
  open_screen();
  EXPECT_THAT(send("tap panel_login/Taplogin").toasts, ElementsAre("请先阅读并勾选同意协议"));
  // The refused tap stopped before the login object was even made, so nothing can have reached the
  // store.
  EXPECT_FALSE(GameLogin::made());
  EXPECT_EQ(Preferences::number("同意阅读协议"), 0);

  pass_store_login();
  send("tap panel_login/login");
  // The choice of a zone is checked first; the agreement is ticked at this point and plays no
  // part.
  EXPECT_THAT(send(confirm_zone).toasts, ElementsAre("请先选择服务器"));
  // The list covers the agreement; the player closes it to untick the agreement.
  send("tap TheServer/close_button");
  send("set AgreementButter/Toggle off");
  send("tap panel_login/login");
  send(fmt::format("tap {}/#0", zones));
  // The store login passed while the agreement was ticked, but entering asks for it again on both
  // roads. The refusals leave no row in the table and the preference at 0.
  EXPECT_THAT(send(confirm_zone).toasts, ElementsAre("请先阅读并勾选同意协议"));
  EXPECT_THAT(send("tap TheServer/CurrentTheServer/account_login").toasts,
              ElementsAre("请先阅读并勾选同意协议"));
  EXPECT_EQ(store_rows(), "0");
  EXPECT_EQ(Preferences::number("同意阅读协议"), 0);

  send("tap TheServer/close_button");
  send("set AgreementButter/Toggle on");
  send("tap panel_login/login");
  send(fmt::format("tap {}/#0", zones));
  send(confirm_zone);
  EXPECT_EQ(store_rows(), "1");
  EXPECT_EQ(Preferences::number("同意阅读协议"), 1);
}

TEST_F(LoginScreen, TheStartButtonWaitsForTheStoresCheckToLetThePlayerPlay) {
  StandInStore& store = StandInStore::get();
  const StoreSdk::Account account{.open_id = "store1", .union_id = "u1", .name = "道友"};
  // The first tap uses up the cancelled login, which leaves the store button in place. The second
  // gets the account, whose check is closed and asked again, then refused with 1. That refusal
  // starts the login anew and takes the last account, whose check has no scripted answer left and
  // passes.
  store.scripted_logins = {StoreSdk::Failure{.cancelled = true}, account, account};
  // The real-name window was closed, then a refusal: the check, and then the whole login, run again.
  store.scripted_compliance = {GameLogin::real_name_closed, 1};
  open_screen();
  pass_store_login();
  EXPECT_TRUE(sees("panel_login/Taplogin"));
  EXPECT_FALSE(sees("panel_login/login"));
  send("tap panel_login/Taplogin");
  send("wait 0.2");
  // Both scripts must be used up: an entry left over would mean that the check or the login was
  // not run again.
  EXPECT_THAT(store.scripted_compliance, testing::IsEmpty());
  EXPECT_THAT(store.scripted_logins, testing::IsEmpty());
  EXPECT_FALSE(sees("panel_login/Taplogin"));
  send("tap panel_login/login");
  send(fmt::format("tap {}/#0", zones));
  send(confirm_zone);
  EXPECT_EQ(db.sql("SELECT Tapid FROM mo_user_tap"), "store1");
}

TEST_F(LoginScreen, ARememberedZoneThatIsNotListedChoosesNothing) {
  // The listed zones go up to 3, so 9 stands for a zone that has since gone. It must not be taken
  // as a place in the list either.
  Preferences::set("选区", 9);
  open_screen();
  pass_store_login();
  send("tap panel_login/login");
  EXPECT_EQ(text("TheServer/CurrentTheServer/TheServerText"), "请选择服务器");
  EXPECT_THAT(send(confirm_zone).toasts, ElementsAre("请先选择服务器"));
}

TEST_F(LoginScreen, TheAccountFormChecksWhatWasTypedAndRemembersTheAccount) {
  open_screen();
  // The preference has no value until the form first opens, which turns remembering on.
  EXPECT_EQ(Preferences::number("记住密码"), std::nullopt);
  pass_store_login();
  send("tap panel_login/login");
  send(fmt::format("tap {}/#0", zones));
  send("tap TheServer/CurrentTheServer/account_login");
  EXPECT_EQ(Preferences::number("记住密码"), 1);
  EXPECT_EQ(text("AccountForm/hero/zone"), "进入 青云一区");
  const std::string logon = "tap AccountForm/hero/logon";
  // Five characters, one short of the limit. The account is checked before the password, so the
  // toast is about the account.
  send("set AccountForm/hero/account abcde");
  send("set AccountForm/hero/password secret");
  EXPECT_THAT(send(logon).toasts, ElementsAre("账户长度不能小于6位"));
  // Six characters just pass, and the complaint moves on to the password.
  send("set AccountForm/hero/account 云墟的道友们");
  send("set AccountForm/hero/password \"\"");
  EXPECT_THAT(send(logon).toasts, ElementsAre("请输入账户或密码"));
  send("set AccountForm/hero/password 12345");
  EXPECT_THAT(send(logon).toasts, ElementsAre("密码长度不能小于6位"));
  EXPECT_EQ(db.sql("SELECT COUNT(*) FROM mo_user_iphone"), "0");
  // The account is remembered although no login was ever sent, as the empty table shows.
  EXPECT_EQ(Preferences::text("账户"), "云墟的道友们");

  EXPECT_THAT(send("set AccountForm/hero/isRemember off").toasts, ElementsAre("取消密码记忆"));
  EXPECT_EQ(Preferences::number("记住密码"), 0);
  EXPECT_THAT(send("set AccountForm/hero/isRemember on").toasts, ElementsAre("记住密码"));
  // A new screen fills the form again.
  UI_Manager::I().discard_panels(Panel_List::panel_main);
  step();
  open_screen();
  pass_store_login();
  send("tap panel_login/login");
  send(fmt::format("tap {}/#0", zones));
  send("tap TheServer/CurrentTheServer/account_login");
  EXPECT_EQ(driver.answer("texts AccountForm/hero").dump().find("云墟的道友们") != std::string::npos, true);
}

TEST_F(LoginScreen, ThePasswordIsKeptOnlyWhileItIsToBeRemembered) {
  // Comes before the screen opens, so that the form and kept_password use the same keyring in
  // memory.
  Credentials::keep_in_memory();
  open_screen();
  open_account_form();
  const auto type = [&](const std::string& secret) { send("set AccountForm/hero/password " + secret); };
  type("secret1");
  EXPECT_EQ(kept_password(), "secret1");
  send("set AccountForm/hero/isRemember off");
  EXPECT_EQ(kept_password(), std::nullopt) << "turned off, the kept password is forgotten";
  // Typing while remembering is off stores nothing, but the field keeps the text. Turning it on
  // again below stores that text without another key press.
  type("secret2");
  EXPECT_EQ(kept_password(), std::nullopt);
  send("set AccountForm/hero/isRemember on");
  EXPECT_EQ(kept_password(), "secret2") << "turned on, what the field holds is kept";
  type("\"\"");
  EXPECT_EQ(kept_password(), std::nullopt);

  // A password that was kept while remembering was off, as an older version did, is forgotten on the next
  // start, and does not fill the form.
  send("set AccountForm/hero/isRemember off");
  // Written past the form, which would not store it while remembering is off.
  Credentials::store("密码", "secret3");
  UI_Manager::I().discard_panels(Panel_List::panel_main);
  step();
  open_screen();
  open_account_form();
  // Gives the form's clearing of the keyring time to finish before it is read.
  step();
  EXPECT_EQ(kept_password(), std::nullopt);
  EXPECT_EQ(text("AccountForm/hero/password"), "密码");
}

TEST_F(LoginScreen, AfterAFailedAccountLoginTheStoreRoadEntersWithTheStoreAccount) {
  // The row is in zone 1, the first in the list, with a password that differs from the one typed
  // below. The account login therefore finds it and fails.
  db.sql(
      "INSERT INTO mo_user_iphone (par, account, password, uid, verify) "
      "VALUES (1, 'daoyou9', 'rightpw9', 'u9', 'x')");
  open_screen();
  open_account_form();
  send("set AccountForm/hero/account daoyou9");
  send("set AccountForm/hero/password wrongpw9");
  send("tap AccountForm/hero/logon");
  EXPECT_THAT(send("confirm").boxes, ElementsAre(testing::Field(&Answer::Box::text, "账号已存在")));
  send("tap AccountForm/close_button");
  // The zone is still chosen from before, so the store road can go on at once. It must use the
  // store's identity and nothing left over from the form.
  send(confirm_zone);
  EXPECT_TRUE(SumSave::player_loaded);
  const Texts row = split(db.sql("SELECT Tapid, name FROM mo_user_tap"), '\t');
  ASSERT_EQ(row.size(), 2u);
  EXPECT_EQ(row[0], SumSave::Tapid);
  EXPECT_NE(row[0], "daoyou9");
  EXPECT_NE(row[1], "wrongpw9") << "the typed password must never become a store account's name";
}

TEST_F(LoginScreen, AFailedNewAccountRowStopsTheLogin) {
  // The trigger makes the server refuse each new account row while reads still work, so the login
  // gets as far as that one write.
  db.sql(
      "CREATE TRIGGER refuse_accounts BEFORE INSERT ON mo_user_iphone FOR EACH ROW "
      "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
  open_screen();
  pass_store_login();
  send("tap panel_login/login");
  send(fmt::format("tap {}/#0", zones));
  send("tap TheServer/CurrentTheServer/account_login");
  send("set AccountForm/hero/account daoyou3");
  send("set AccountForm/hero/password secret3");
  const Answer answer = attempt("tap AccountForm/hero/logon");
  EXPECT_THAT(answer.toasts, ElementsAre("登录失败，请稍后重试"));
  EXPECT_FALSE(SumSave::player_loaded);
  // No uid may remain from the failed attempt, or later steps would work for a character that has
  // no account row. The form stays open for another try.
  EXPECT_TRUE(SumSave::uid.empty());
  EXPECT_TRUE(sees("AccountForm/hero/logon"));
}

TEST_F(LoginScreen, ALoadThatEndsEarlySaysSoAndCanBeTriedAgain) {
  // Only the hero table becomes unreadable for the game's user. The zones and the store account
  // still work, so the login succeeds and the load after it breaks off.
  db.sql("REVOKE SELECT ON mo_user_hero FROM 'yunxu'@'%'");
  open_screen();
  pass_store_login();
  send("tap panel_login/login");
  send(fmt::format("tap {}/#0", zones));
  EXPECT_THAT(attempt(confirm_zone).toasts, ElementsAre("角色加载未完成，请重试"));
  EXPECT_FALSE(SumSave::player_loaded);
  // The player is back at the start button, not in a half-loaded game, and can go through the zone
  // list again.
  EXPECT_TRUE(sees("panel_login/login"));

  db.sql("GRANT SELECT ON mo_user_hero TO 'yunxu'@'%'");
  send("tap panel_login/login");
  send(fmt::format("tap {}/#0", zones));
  send(confirm_zone);
  EXPECT_TRUE(SumSave::player_loaded);
  EXPECT_TRUE(sees("panel_main"));
  // The first attempt had already written the store account's row. The second finds and reuses it,
  // so there is 1 row and not 2.
  EXPECT_EQ(db.sql("SELECT COUNT(*) FROM mo_user_tap"), "1");
}

}  // namespace
}  // namespace yunxu
