/*
 * Finds or creates the character id that belongs to a store account or to an account name with a
 * password, within the current zone. Both logins work in a patient session, leave the id in
 * SumSave::uid and, once the session is closed, call account_found so that higher layers can go
 * on. The password login also checks that the device is known, by comparing the row's `verify`
 * with tokens kept in the local preferences.
 */
#include "data/db/deployment.h"
#include "data/proxies/user_instace_proxy.h"
#include "frame/common/upcalls.h"
#include "frame/hub/game_omphalos.h"
#include "frame/mvc/notify.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secrets.h"

namespace yunxu {
namespace {

std::string zone() { return to_text(SumSave::par); }

/// A setting that is not set matches nothing.
bool matches_setting(const std::string& text, const std::string& setting) {
  return !setting.empty() && text == setting;
}

bool password_matches(const std::string& typed, const std::string& stored) {
  // A stored password may be a hash or still plain text; IPhone_Login replaces the plain form
  // after a match.
  return is_password_hash(stored) ? password_matches_hash(typed, stored) : typed == stored;
}

// One preference holds all tokens of this device, separated by spaces, since each account made or
// rebound here adds its own.
Texts device_tokens() {
  return split_nonempty(Preferences::text(User_Instace_Proxy::BaseUserID).value_or(""), ' ');
}

/// The player was told in a box why the login stopped.
struct Refused : OperationFailed {
  using OperationFailed::OperationFailed;
};

[[noreturn]] void refuse(const std::string& message) {
  // The box is shown here, and the type Refused keeps told_if_failed from showing a second
  // message.
  Game_Omphalos::Alert_Info(message);
  throw Refused(message);
}

/// Runs a login's work; a failure that nobody explained to the player is explained now, and the login can be
/// tried again.
void told_if_failed(const std::function<void()>& work) {
  try {
    // Refused derives from OperationFailed, so its handler has to stand first.
    work();
  } catch (const Refused&) {
    throw;
  } catch (const OperationFailed&) {
    Game_Omphalos::Alert_Show("登录失败，请稍后重试");
    throw;
  }
}

/// Makes a token and keeps it on this device, before any row comes to depend on it.
std::string Wirte_Id() {
  Texts tokens = device_tokens();
  tokens.push_back(new_guid());
  if (!Preferences::set(User_Instace_Proxy::BaseUserID, join(tokens, " "))) refuse("无法在本机保存设备信息");
  return tokens.back();
}

}  // namespace

void User_Instace_Proxy::Tap_Login(const std::string& id, const std::string& display_name) {
  if (id.empty()) throw OperationFailed("there is no store account");
  std::string uid;
  // The transaction may run this again after a conflict, so it sets uid afresh each time and
  // touches no shared state. The second run then finds a row that another client made meanwhile.
  const auto find_or_create = [&] {
    const sql::Rows rows = MysqlDb->SelectWhere(Table::mo_user_tap, {"par", "Tapid"}, {zone(), id});
    uid = rows.empty() ? new_guid() : rows.back()["uid"];
    if (rows.empty()) MysqlDb->InsertInto(Table::mo_user_tap, {"0", zone(), id, display_name, uid});
  };
  told_if_failed([&] { with_open_session([&] { in_transaction(find_or_create); }, true); });
  // Set only after the commit, so a failed login leaves the former id in place.
  SumSave::uid = uid;
  upcalls.account_found();
}

void User_Instace_Proxy::IPhone_Login(const std::string& account, const std::string& password) {
  const auto find_or_create = [&] {
    const sql::Rows rows = MysqlDb->SelectWhere(Table::mo_user_iphone, {"par", "account"}, {zone(), account});
    if (rows.empty()) return create_account(account, password);
    // One account name can have several rows, because the service account gets a new one after a
    // failed device check. The search runs from the back, so the newest row with this password is
    // chosen.
    const auto row = std::find_if(rows.rbegin(), rows.rend(), [&](const sql::Row& held) {
      return password_matches(password, held["password"]);
    });
    if (row == rows.rend()) refuse("账号已存在");
    if (!is_password_hash((*row)["password"]))
      MysqlDb->UpdateInto(Table::mo_user_iphone, {"password"}, {hash_password(password)}, "id", (*row)["id"]);

    if (Crt_Verify((*row)["verify"], (*row)["uid"])) {
      SumSave::uid = (*row)["uid"];
    } else if (matches_setting(account, deployment.service_account)) {
      create_account(account, password);
    } else {
      // No id may remain from an earlier login once the device is refused.
      SumSave::uid.clear();
      // Without a contact number there is nobody to name.
      refuse("查询不到设备信息,请联系管理" +
             (deployment.admin_contact.empty() ? "" : "\nqq " + deployment.admin_contact));
    }
  };
  told_if_failed([&] { with_open_session(find_or_create, true); });
  upcalls.account_found();
  if (SumSave::player_loaded && SumSave::crt_user.uid == SumSave::uid) Game_Omphalos::Alert_Show("登录成功");
}

void User_Instace_Proxy::create_account(const std::string& account, const std::string& password) {
  const std::string uid = new_guid();
  // Wirte_Id runs before the insert is sent. If the token can't be kept on the device, it throws
  // and no row is made that this device could not open again.
  MysqlDb->InsertInto(Table::mo_user_iphone,
                      {"0", zone(), account, hash_password(password), uid, Wirte_Id()});
  SumSave::uid = uid;
  Game_Omphalos::Alert_Show("创建角色成功");
}

bool User_Instace_Proxy::Crt_Verify(const std::string& verify, const std::string& uid) {
  // An empty `verify` passes neither test: an unset marker matches nothing, and the token list
  // holds no empty entries.
  if (matches_setting(verify, deployment.open_marker) || std::ranges::count(device_tokens(), verify) > 0)
    return true;
  if (!matches_setting(verify, deployment.rebind_marker)) return false;
  // The new token overwrites the marker, so the marker admits one device and the next one is
  // compared with that token.
  MysqlDb->UpdateInto(Table::mo_user_iphone, {"verify"}, {Wirte_Id()}, "uid", uid);
  return true;
}

}  // namespace yunxu
