/*
 * Plays the login from start to main screen with whole clients, each with a home directory and so
 * a device of its own, against one shared database. The helpers write a device's settings and walk
 * the screen in its fixed order: agreement, store login, zone, account form. The tests quit and
 * restart clients or edit account rows between logins, and compare what the player sees with what
 * the tables hold. A client's settings are written before it starts.
 */
#include <fstream>

#include "support/client.h"

namespace yunxu {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

constexpr const char* device_refused = "查询不到设备信息,请联系管理\nqq ";

/// Gives a device the settings of an installation whose operators free an account with "解绑".
void write_settings(const Client& device) {
  // The marker must be the very text that a test later puts into the verify cell to free the
  // account.
  std::ofstream(device.home() + "/settings.conf") << "rebind_marker = 解绑\nadmin_contact = 10001\n";
}

/// Up to the zone list, with the agreement accepted and the store's check passed.
void open_zone_list(Client& device) {
  device.send("tap AgreementWindow/close_button");
  device.send("set AgreementButter/Toggle on");
  device.send("tap panel_login/Taplogin");
  // The store answers a little later, and the login button is of use only after that.
  device.send("wait 0.1");
  device.send("tap panel_login/login");
}

/// The account form's road into the first zone; gives the answer to the last tap.
Answer log_in_with(Client& device, const std::string& account, const std::string& password) {
  open_zone_list(device);
  device.send("tap TheServer/TheServerList/Viewport/Content/#0");
  device.send("tap TheServer/CurrentTheServer/account_login");
  device.send("set AccountForm/hero/account " + account);
  device.send("set AccountForm/hero/password " + password);
  return device.send("tap AccountForm/hero/logon");
}

/// Whole clients on one server, each on a device of its own.
class LoginPlay : public PlayTest {};

TEST_F(LoginPlay, TheStoreAccountReachesTheSameCharacterAfterARestart) {
  game.enter();
  ASSERT_TRUE(game.sees("panel_main"));
  const std::string uid = db.sql("SELECT uid FROM mo_user_tap WHERE par = 1");
  ASSERT_EQ(uid.size(), 32u);
  // Writes go out in a batch every fifth second, so 6 seconds are sure to cover the one with the
  // hero's row.
  game.send("wait 6");
  const std::string name = db.sql("SELECT hero_name FROM mo_user_hero");
  ASSERT_FALSE(name.empty());
  game.quit();

  game.enter();
  EXPECT_TRUE(game.sees("panel_main"));
  // The query has no condition, so a second store account row would change its text too. Equality
  // therefore proves both the same uid and a single row.
  EXPECT_EQ(db.sql("SELECT uid FROM mo_user_tap"), uid);
  EXPECT_EQ(db.sql("SELECT hero_name FROM mo_user_hero"), name);
  EXPECT_THAT(game.text("panel_main"), HasSubstr(name));
  // The zone of the last login is chosen already.
  game.quit();
  // Only start, since enter would go on into the game and the choice in the zone list could not be
  // read.
  game.start();
  open_zone_list(game);
  EXPECT_EQ(game.text("TheServer/CurrentTheServer/TheServerText"), "选中青云一区");
}

TEST_F(LoginPlay, AnAccountIsBoundToItsDeviceUntilTheOperatorsFreeIt) {
  write_settings(game);
  game.start();
  EXPECT_THAT(log_in_with(game, "daoyou1", "secret1").toasts, ElementsAre("创建角色成功", "登录成功"));
  EXPECT_TRUE(game.sees("panel_main"));
  const std::string row = db.sql("SELECT uid, verify, password FROM mo_user_iphone");
  // The cells come in the order of the query: uid, then the verify value of the first device, then
  // the password.
  const Texts cells = split(row, '\t');
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_THAT(cells[2], testing::StartsWith("$argon2id$"));
  game.send("wait 6");
  game.quit();

  Client second{db};
  write_settings(second);
  second.start();
  log_in_with(second, "daoyou1", "secret1");
  // The refusal comes in a box and not as a toast, so the answer to confirm is the one that
  // carries it.
  EXPECT_THAT(second.send("confirm").boxes,
              ElementsAre(Field(&Answer::Box::text, std::string(device_refused) + "10001")));
  EXPECT_FALSE(second.sees("panel_main"));
  // A wrong password is told apart from nothing.
  second.send("set AccountForm/hero/password secret2");
  second.send("tap AccountForm/hero/logon");
  EXPECT_THAT(second.send("confirm").boxes, ElementsAre(Field(&Answer::Box::text, "账号已存在")));

  // Freeing touches the verify cell alone. The next login with the right password takes the row
  // over: the uid, and so the character, stays, while verify changes to a value that is not the
  // first device's.
  db.sql("UPDATE mo_user_iphone SET verify = '解绑'");
  second.send("set AccountForm/hero/password secret1");
  EXPECT_THAT(second.send("tap AccountForm/hero/logon").toasts, ElementsAre("登录成功"));
  EXPECT_TRUE(second.sees("panel_main"));
  EXPECT_EQ(db.sql("SELECT uid FROM mo_user_iphone"), cells[0]);
  EXPECT_NE(db.sql("SELECT verify FROM mo_user_iphone"), cells[1]);
  second.quit();

  // The first device has lost the account.
  game.start();
  log_in_with(game, "daoyou1", "secret1");
  EXPECT_THAT(game.send("confirm").boxes, ElementsAre(Field(&Answer::Box::text, HasSubstr(device_refused))));
}

TEST_F(LoginPlay, AnotherClientOfTheSameCharacterClosesTheFirst) {
  std::ofstream(game.home() + "/settings.conf") << "open_marker = 开放\n";
  game.start();
  log_in_with(game, "daoyou2", "secret2");
  ASSERT_TRUE(game.sees("panel_main"));
  // The first login bound the row to its device, so the marker is written only now. It lets the
  // second device in while the first is still playing.
  db.sql("UPDATE mo_user_iphone SET verify = '开放'");

  Client second{db};
  std::ofstream(second.home() + "/settings.conf") << "open_marker = 开放\n";
  second.start();
  log_in_with(second, "daoyou2", "secret2");
  ASSERT_TRUE(second.sees("panel_main"));
  game.send("wait 6");
  EXPECT_THAT(game.send("confirm").boxes, Contains(Field(&Answer::Box::text, "多开游戏已关闭")));
  // The newer client lives through the same 6 seconds without a box, so only the older one is
  // closed.
  second.send("wait 6");
  EXPECT_THAT(second.send("confirm").boxes, testing::IsEmpty());
}

TEST_F(LoginPlay, WithoutTheDatabaseTheLoginScreenTriesAgainUntilItIsBack) {
  db.stop();
  game.start();
  const Answer waiting = game.attempt("wait 3");
  EXPECT_THAT(waiting.toasts, Contains("网络链接中断，请重试"));
  game.send("tap AgreementWindow/close_button");
  game.send("set AgreementButter/Toggle on");
  game.send("tap panel_login/Taplogin");
  game.send("wait 0.1");
  EXPECT_THAT(game.send("tap panel_login/login").toasts, ElementsAre("网络链接中断，请重试"));
  db.start();
  // A retry that began before the server came back may still report a failure in these 2 seconds,
  // so their toasts are not checked. The next 2 must be quiet.
  game.attempt("wait 2");
  EXPECT_THAT(game.send("wait 2").toasts, testing::IsEmpty());
  // The agreement and the store login were dealt with while the server was away and need no
  // repeating.
  game.send("login");
  EXPECT_TRUE(game.sees("panel_main"));
}

}  // namespace
}  // namespace yunxu
