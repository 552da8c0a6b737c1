/*
 * Runs the store login and the compliance check as a chain of answers. A successful login starts
 * the check, keeps the account and hands it to the hub as the pending pair. The check's code then
 * decides whether the start button appears, the check runs again or the login starts over.
 */
#include "frame/login/game_login.h"

#include "data/db/deployment.h"
#include "data/records/sum_save.h"
#include "frame/hub/game_omphalos.h"
#include "frame/login/panel_login.h"
#include "frame/ui/ui_manager.h"
#include "platform/core/log.h"

namespace yunxu {
namespace {

Ref<panel_login> login_panel() {
  return UI_Manager::I().existing_panel<panel_login>(enum_name(Panel_List::panel_login));
}

}  // namespace

void GameLogin::Initialize() {
  // made() reads this static flag, so asking whether the login was used does not create the
  // instance.
  made_ = true;
  options = {.client_id = deployment.store_client_id,
             .client_token = deployment.store_client_token,
             .region = "cn",
             .language = "zh_Hans",
             .logging = true};
  StoreSdk::get().initialize(options);
  AntiAddictionInit();
}

void GameLogin::AntiAddictionInit() {
  // Registered before the compliance part is initialized, so that no code of the check arrives
  // without a receiver.
  StoreSdk::get().on_compliance([](int code, const std::string& message) { I().callback(code, message); });
  StoreSdk::get().initialize(
      options, StoreSdk::ComplianceOptions{.show_switch_account = true, .use_age_range = false});
}

void GameLogin::Login() {
  StoreSdk::get().login({"public_profile"}, [](const StoreSdk::LoginAnswer& answer) { I().answer(answer); });
}

void GameLogin::answer(const StoreSdk::LoginAnswer& answer) {
  if (const auto* account = std::get_if<StoreSdk::Account>(&answer)) {
    // The check asks the store for the current account itself, so it does not depend on account_,
    // which is filled just below.
    AntiAddiction();
    SumSave::Tapid = account->open_id;
    // Kept so that the pair can be restored after the hub's Accout has been replaced, for example
    // by an account name and password.
    account_ = *account;
    Crate_Tap(*account);
    return;
  }
  const auto& failure = std::get<StoreSdk::Failure>(answer);
  if (failure.cancelled) {
    log_info("用户取消登录");
    return;
  }
  log_warning("错误提示" + failure.message);
  log_warning("登录失败:" + failure.message);
  // A failure may come without a code, and then there is nothing more to log.
  if (!failure.code) return;
  log_warning(fmt::format("encounter exception:{0} message:{1}", *failure.code, failure.message));
  if (*failure.code == login_cancelled) log_info("登录取消");
}

void GameLogin::AntiAddiction() {
  StoreSdk::get().current_account([](const std::optional<StoreSdk::Account>& account) {
    if (account) {
      // The check takes the union id, while the hub's pair is built from the open id; the two are
      // not interchangeable.
      StoreSdk::get().start_compliance(account->union_id);
    } else {
      log_info("当前用户未登录");
    }
  });
}

void GameLogin::Crate_Tap(const StoreSdk::Account& account) {
  if (Game_Omphalos::i) Game_Omphalos::i->Crate_Accout({account.open_id, account.name});
}

bool GameLogin::Crate_Tap() {
  if (!account_) return false;
  Crate_Tap(*account_);
  return true;
}

void GameLogin::callback(int code, const std::string& /*message*/) {
  if (code == unrestricted) {
    log_info("玩家未受到限制，正常进入游戏");
    if (const auto panel = login_panel()) panel->ShowStartBtn(true);
  } else if (code == real_name_closed) {
    log_info("实名过程中点击了关闭实名窗，游戏可重新开始防沉迷认证");
    AntiAddiction();
  } else {
    // Any code not named above leads back to the login, so a code that needs other treatment must
    // get its own branch.
    Login();
  }
}

}  // namespace yunxu
