/*
 * Logs in through the notifications alone, without a screen, to account rows inserted by hand.
 * What a row's verify cell allows depends on the deployment settings, which each test sets before
 * it logs in. The tests then read the outcome from SumSave, the account table and the toasts.
 */
#include "data/db/deployment.h"
#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/mvc/notify.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::StartsWith;

/// Account rows that the operators wrote by hand, logged in to through the data layer.
class Accounts : public DataTest {
 protected:
  Accounts() {
    EXPECT_TRUE(notify(NotiList::Read_Instace));
    // The rows that add_row inserts carry the same 1, so the login looks in their zone.
    SumSave::par = 1;
  }
  ~Accounts() override {
    // The deployment settings outlive a test, so a marker left here would open rows in the next
    // one.
    deployment.service_account = deployment.open_marker = deployment.rebind_marker = "";
  }

  bool log_in(const std::string& account, const std::string& password) {
    return notify(NotiList::Read_Crate_IPhone_Uid, Texts{account, password});
  }
  void add_row(const std::string& account, const std::string& password, const std::string& uid,
               const std::string& verify) {
    db.sql(fmt::format("INSERT INTO mo_user_iphone VALUES (0, 1, '{}', '{}', '{}', '{}')", account, password,
                       uid, verify));
  }
};

TEST_F(Accounts, AnOpenRowWithAPlainPasswordLogsInAndIsHashed) {
  deployment.open_marker = "开放";
  add_row("oldhand", "secret1", "uid1", "开放");
  ASSERT_TRUE(log_in("oldhand", "secret1"));
  EXPECT_EQ(SumSave::crt_user.uid, "uid1");
  EXPECT_THAT(db.sql("SELECT password FROM mo_user_iphone"), StartsWith("$argon2id$"));
  // The hash still lets the player in, and a wrong password still does not.
  EXPECT_TRUE(log_in("oldhand", "secret1"));
  EXPECT_FALSE(log_in("oldhand", "secret2"));
}

TEST_F(Accounts, AnUnsetMarkerOrServiceNameMatchesNothing) {
  add_row("emptyone", "secret1", "uid2", "");
  add_row("", "secret1", "uid3", "somewhere");
  // Neither setting was given a value, so both logins must be refused. The count of 2 shows that a
  // refusal adds no account row either.
  EXPECT_FALSE(log_in("emptyone", "secret1"));
  EXPECT_TRUE(SumSave::uid.empty());
  EXPECT_FALSE(log_in("", "secret1"));
  EXPECT_EQ(db.sql("SELECT COUNT(*) FROM mo_user_iphone"), "2");
}

TEST_F(Accounts, TheServiceAccountGetsANewCharacterOnAnUnboundDevice) {
  deployment.service_account = "service1";
  add_row("service1", "secret1", "uid4", "elsewhere");
  ASSERT_TRUE(log_in("service1", "secret1"));
  EXPECT_NE(SumSave::crt_user.uid, "uid4");
  // The row written by hand stays as it was; the new character gets a second row under the same
  // account name.
  EXPECT_EQ(db.sql("SELECT COUNT(*) FROM mo_user_iphone WHERE account = 'service1'"), "2");
  EXPECT_EQ(news().toasts, (Texts{"创建角色成功", "登录成功"}));
}

}  // namespace
}  // namespace yunxu
