/*
 * Runs the start screen until the main screen opens, together with the account form that can stand
 * in for the store login. Initialize binds the nodes, and on_start keeps asking for the
 * configuration until SumSave::configured is set. The zone list fills select_par and open_pars,
 * and both entry roads, the store's and the account form's, must pass may_enter_zone before they
 * reach Game_Omphalos. Login leaves this screen only once SumSave::player_loaded is set. The two
 * panels share the chosen zone through SumSave::par.
 */
#include "frame/login/panel_login.h"

#include "frame/login/offline_income.h"

#include "data/db/deployment.h"
#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/common/upcalls.h"
#include "frame/hub/game_omphalos.h"
#include "frame/login/game_login.h"
#include "frame/login/zone_texts.h"
#include "frame/ui/alert.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/ui_manager.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"
#include "platform/storage/credentials.h"
#include "platform/storage/preferences.h"

namespace yunxu {
namespace {

// The first four texts are keys in Preferences and password_key is one in Credentials, so editing
// one cuts this code off from the value saved under the old text.
constexpr const char* agreement_read = "同意阅读协议";
constexpr const char* chosen_zone = "选区";
constexpr const char* remember_password = "记住密码";
constexpr const char* account_key = "账户";
constexpr const char* password_key = "密码";
constexpr const char* network_down = "网络链接中断，请重试";
constexpr const char* agreement_first = "请先阅读并勾选同意协议";
constexpr const char* store_login_first = "请先授权登录";
/// Both the account name and the password are at least this long, in 16-bit text units.
constexpr int shortest_credential = 6;

// The result points into SumSave::db_pars, so it holds only while that table is unchanged; an
// unknown index gives null.
const db_base_par* zone_row(int index) {
  const auto row = std::ranges::find(SumSave::db_pars, index, &db_base_par::index);
  return row == SumSave::db_pars.end() ? nullptr : &*row;
}

/// The length of a text in 16-bit units, as the form counts it.
int utf16_length(const std::string& text) {
  // Counts from the UTF-8 lead bytes: continuation bytes add nothing, and a four-byte character
  // adds 2 because UTF-16 needs a surrogate pair. "ab中" gives 1 + 1 + 1 = 3, and one emoji of four
  // bytes gives 2.
  int units = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) == 0x80) continue;
    units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

}  // namespace

YUNXU_COMPONENT(panel_login);
YUNXU_COMPONENT(Panel_cratehero);

void panel_login::Initialize() {
  TheServerObg = Find("TheServer");
  TheServerObg.set_active(false);
  TheServerList = Find("TheServer/TheServerList/Viewport/Content");
  TheServerText = Find<Text>("TheServer/CurrentTheServer/TheServerText/Text");
  TheServerUP = Find<Button>("TheServer/CurrentTheServer/TheServerUP");
  btn_Item = Prefab("Prefabs/panel_login/zone_button");
  on_click(TheServerUP, [this] { OnLoginClick(); });
  on_click(Find("TheServer/CurrentTheServer/account_login"), [this] { OpenAccountForm(); });
  on_click(Find("TheServer/close_button"), [this] { TheServerObg.set_active(false); });

  loginBt = Find<Button>("login");
  on_click(loginBt, [this] { Open_function(); });
  TaploginBt = Find<Button>("Taplogin");
  on_click(TaploginBt, [this] { TapLogin(); });
  bg_spare = Find("bg_spare");
  bg_title = Find("bg_title");
  // The same state as ShowStartBtn(false): the store login comes first, and the start button waits
  // for ShowStartBtn(true).
  TaploginBt.set_active(true);
  loginBt.set_active(false);
  bg_spare.set_active(false);
  bg_title.set_active(true);

  AgreementButter = Find("AgreementButter");
  // Without this node the toggle stays unbound, and agreement_accepted then refuses.
  if (!AgreementButter) {
    log_error("协议组件为空");
    return;
  }
  on_click(AgreementButter.find("user"), [this] { OpenUser(); });
  on_click(AgreementButter.find("self"), [this] { OpenSelf(); });
  AgreementWindow = Find("AgreementWindow");
  if (AgreementWindow) {
    userWd = AgreementWindow.find("userWd");
    selfWd = AgreementWindow.find("selfWd");
    titleText = Text(AgreementWindow.find("Title"));
    for (const char* close : {"close_button", "close_reading"})
      on_click(AgreementWindow.find(close), [this] { AgreementWindow.set_active(false); });
    Text(userWd.find("Viewport/Text")).set_text(Resources::text("texts/user_agreement").value_or(""));
    Text(selfWd.find("Viewport/Text")).set_text(Resources::text("texts/privacy").value_or(""));
  }
  toggle = Toggle(AgreementButter.find("Toggle"));
  // Only a stored 1 ticks the box; a missing entry or a 0 leaves it off.
  toggle.set_on(Preferences::number(agreement_read).value_or(0) == 1);
  // Also opens the agreement window, so the player meets the user agreement as soon as the screen
  // is made.
  OpenUser();
}

void panel_login::on_start() {
  SendNotification(NotiList::Read_Instace);
  start_routine(Read_Instace());
}

// Asks again each second until the configuration arrives. The repeated toast does not pile up,
// because Alert_Dec restarts a line that is still showing.
Routine panel_login::Read_Instace() {
  while (!SumSave::configured) {
    co_await wait_seconds(1);
    SendNotification(NotiList::Read_Instace);
    Alert_Dec::Show(network_down);
  }
}

void panel_login::Show() { Base_Mono::Show(); }

void panel_login::Hide() {
  // The time away is paid as the screen gives way to the game, once per login.
  if (SumSave::player_loaded) pay_offline_income();
  Panel_Base::Hide();
}

// The toggle decides, not the stored flag. A refusal also stores 0, so the box starts unticked
// next time.
bool panel_login::agreement_accepted() {
  if (toggle && toggle.is_on()) return true;
  Alert_Dec::Show(agreement_first);
  log_info(agreement_first);
  Preferences::set(agreement_read, 0);
  return false;
}

void panel_login::TapLogin() {
  if (!agreement_accepted()) return;
  GameLogin::I().Login();
}

void panel_login::ShowStartBtn(bool ready) {
  TaploginBt.set_active(!ready);
  loginBt.set_active(ready);
}

// Rebuilds the list from SumSave::db_pars on each opening; with no rows it only shows a toast and
// leaves the list as it was.
void panel_login::UpTheServer() {
  if (SumSave::db_pars.empty()) {
    Alert_Dec::Show(network_down);
    return;
  }
  TheServerObg.set_active(true);
  TheServerObg.move_to_front();
  // The old buttons go, so the references to them in select_par_list and select_par are dropped
  // too. A selection has to be made again below or by a click.
  ClearObject(TheServerList);
  select_par_list.clear();
  select_par = {};
  TheServerText.set_text("请选择服务器");
  for (const db_base_par& row : SumSave::db_pars) {
    if (row.device != 1) continue;
    // An entry from an earlier opening keeps its value; only a zone seen for the first time starts
    // as closed.
    if (!open_pars.contains(row.index)) open_pars[row.index] = false;
    const auto button = btn_Item.instantiate<btn_item>(TheServerList);
    if (!button) continue;
    // A zone that is not open yet still gets a button, whose countdown sets open_pars when it
    // ends.
    if (SumSave::nowtime < row.opentime) {
      start_routine(wait_par(seconds_until_open(SumSave::nowtime, row.opentime), row, button));
    } else {
      button->Show(row.index, opening_text(row));
      open_pars[row.index] = true;
    }
    on_click(button->node(), [this, button] { SelectPar(button); });
    select_par_list.push_back(button);
  }
  // Login stored this zone after an earlier sign-in. With nothing stored, or with a zone that is
  // no longer listed, the player has to choose.
  lastServer_Index = Preferences::number(chosen_zone);
  if (!lastServer_Index) return;
  for (const auto& button : select_par_list) {
    if (!button || button->index != *lastServer_Index) continue;
    select_par = button;
  }
  if (!select_par) return;
  for (const auto& button : select_par_list)
    if (button) button->Selected(button == select_par);
  if (const db_base_par* row = zone_row(select_par->index)) TheServerText.set_text("选中" + row->par_name);
  SumSave::par = select_par->index;
}

// The row is taken by value because the routine outlives the loop that started it. The button may
// be gone after any wait, so it is tested each time, while the zone is marked open regardless.
// With 3 seconds it shows 3, 2, 1 and 0, then the opening text.
Routine panel_login::wait_par(int64_t seconds, db_base_par row, Ref<btn_item> button) {
  if (button) button->Show(row.index, countdown_text(row, seconds));
  while (seconds > 0) {
    co_await wait_seconds(1);
    --seconds;
    if (button) button->Show(row.index, countdown_text(row, seconds));
  }
  open_pars[row.index] = true;
  if (button) button->Show(row.index, opening_text(row));
}

void panel_login::SelectPar(const Ref<btn_item>& button) {
  if (!button) return;
  const db_base_par* row = zone_row(button->index);
  // Tests only that the zone was listed, not that it is open: a zone still counting down can be
  // selected, and may_enter_zone turns it away later.
  if (!row || !open_pars.contains(button->index)) {
    Alert::Show("系统错误",
                "请联系管理员" + (deployment.admin_contact.empty() ? "" : "qq" + deployment.admin_contact));
    return;
  }
  Alert_Dec::Show("选择了" + row->par_name);
  select_par = button;
  for (const auto& other : select_par_list)
    if (other) other->Selected(other == button);
  TheServerText.set_text("选中 " + row->par_name);
  SumSave::par = button->index;
}

// The checks run in the order of the player's steps, and the first that fails shows its own toast.
// It can be called repeatedly, which matters because a form may stay open while the selection or
// the agreement changes.
bool panel_login::may_enter_zone() {
  if (!select_par) {
    Alert_Dec::Show("请先选择服务器");
    return false;
  }
  if (!open_pars.value_or(select_par->index, false)) {
    Alert_Dec::Show("当前服务器暂未开启");
    return false;
  }
  if (!agreement_accepted()) return false;
  // Written again so that SumSave::par matches the selected button at the moment of entry.
  SumSave::par = select_par->index;
  return true;
}

// The store road: the zone and agreement checks come first, then the store account must be present
// before the hub is told to go on.
void panel_login::OnLoginClick() {
  if (!may_enter_zone()) return;
  // Initialize reads this at the next start and ticks the box.
  Preferences::set(agreement_read, 1);
  // This road enters with the store's account, whatever the account form left pending in the hub.
  if (!GameLogin::made() || !GameLogin::I().Crate_Tap()) return Alert_Dec::Show(store_login_first);
  if (Game_Omphalos::i) Game_Omphalos::i->Wirte_Tap();
}

void panel_login::OpenAccountForm() {
  if (!may_enter_zone()) return;
  if (const auto form = Find<Panel_cratehero>("AccountForm")) form->Show();
}

// Returns true when the window and its parts are all there, and opens the window as well. False
// means a part is missing, so the callers must not touch the titles or pages.
bool panel_login::IsAgreementWdNull() {
  if (!AgreementWindow || !userWd || !selfWd || !titleText) {
    log_error("协议窗口为空");
    return false;
  }
  AgreementWindow.set_active(true);
  return true;
}

void panel_login::OpenUser() {
  if (!IsAgreementWdNull()) return;
  titleText.set_text("用户协议");
  selfWd.set_active(false);
  userWd.set_active(true);
}

void panel_login::OpenSelf() {
  if (!IsAgreementWdNull()) return;
  titleText.set_text("隐私协议");
  userWd.set_active(false);
  selfWd.set_active(true);
}

// Closes the zone list and the account form first, then stops if there is no uid. A failed load
// leaves the player on this screen with a toast, free to try again.
void panel_login::Login() {
  GameLogin::I().Login();
  TheServerObg.set_active(false);
  if (const auto form = Find<Panel_cratehero>("AccountForm")) form->Hide();
  if (SumSave::uid.empty()) return;
  // Stored only for a signed-in player; UpTheServer uses it to preselect the zone.
  Preferences::set(chosen_zone, SumSave::par);
  // Both are needed: the notification may end early, and even a completed one counts only if the
  // character is loaded.
  if (!SendNotification(NotiList::User_Login) || !SumSave::player_loaded) {
    Alert_Dec::Show("角色加载未完成，请重试");
    return;
  }
  UI_Manager::I().TogglePanel(Panel_List::panel_main, true);
  // Hide pays the offline income, so it has to come after the load has been confirmed.
  Hide();
  upcalls.character_in_play();
}

void Panel_cratehero::Initialize() {
  account = Find<InputField>("hero/account");
  password = Find<InputField>("hero/password");
  logon = Find<Button>("hero/logon");
  isRemember = Find<Toggle>("hero/isRemember");
  progress = Find("hero/progress");
  account.on_change(this, [this](const std::string& text) { OnAccount(text); });
  password.on_change(this, [this](const std::string& text) { OnPasswordt(text); });
  on_click(logon, [this] { OnLogon(); });
  isRemember.on_change(this, [this](bool on) { OnRemember(on); });
  progress.set_active(false);

  // On the first run nothing is stored, and remembering starts switched on.
  if (!Preferences::number(remember_password)) Preferences::set(remember_password, 1);
  const bool remembered = Preferences::number(remember_password) == 1;
  isRemember.set_on(remembered);
  // With remembering off, neither the account name nor the password is filled in.
  if (!remembered) return Credentials::store(password_key, "");
  if (const auto text = Preferences::text(account_key)) account.set_text(*text);
  // The secret arrives through a callback, so the field is tested then: a password typed in the
  // meantime is not overwritten.
  Credentials::load(password_key, while_alive([this](const std::string& secret) {
                      if (password.text().empty()) password.set_text(secret);
                    }));
}

void Panel_cratehero::Show() {
  progress.set_active(false);
  // The account is made or found in the zone chosen in the list.
  const db_base_par* zone = zone_row(SumSave::par);
  Find<Text>("hero/zone/Text").set_text(zone ? "进入 " + zone->par_name : "请先选择服务器");
  Base_Mono::Show();
}

// Saved on each change whatever the remember box says, though Initialize restores it only when
// remembering is on.
void Panel_cratehero::OnAccount(const std::string& text) { Preferences::set(account_key, text); }

// The password is kept, in the keyring only, for as long as the player wants it remembered.
void Panel_cratehero::OnPasswordt(const std::string& text) {
  if (isRemember.is_on()) Credentials::store(password_key, text);
}

// Switching on stores the password already in the field, since OnPasswordt skipped it while the
// box was off.
void Panel_cratehero::OnRemember(bool on) {
  Preferences::set(remember_password, on ? 1 : 0);
  Credentials::store(password_key, on ? password.text() : "");
  Alert_Dec::Show(on ? "记住密码" : "取消密码记忆");
}

// Tests the input locally, then the zone, and only then hands the pair to the hub.
void Panel_cratehero::OnLogon() {
  const std::string name = account.text();
  const std::string secret = password.text();
  if (name.empty() || secret.empty()) {
    Alert_Dec::Show("请输入账户或密码");
    return;
  }
  // Counted in UTF-16 units, not bytes: "账户12" has 8 bytes but only 4 units and is refused, while
  // "abc123" has 6 and passes.
  if (utf16_length(name) < shortest_credential) {
    Alert_Dec::Show("账户长度不能小于6位");
    return;
  }
  if (utf16_length(secret) < shortest_credential) {
    Alert_Dec::Show("密码长度不能小于6位");
    return;
  }
  // The form may have been open for a while, so the checks made when it opened are repeated.
  const auto login = UI_Manager::I().existing_panel<panel_login>(enum_name(Panel_List::panel_login));
  if (!login || !login->may_enter_zone()) return;
  progress.set_active(true);
  if (!Game_Omphalos::i) return;
  // Must precede Wirte_Iphone, which gets no arguments and so depends on the pair being in the
  // hub.
  Game_Omphalos::i->Crate_Accout({name, secret});
  const bool sent = Game_Omphalos::i->Wirte_Iphone();
  // The pair was handed over; the password stays no longer in the hub, where the store road might take it.
  if (Game_Omphalos::i) Game_Omphalos::i->Crate_Accout({});
  // After a successful send the progress mark stays, and the next Show clears it.
  if (!sent) progress.set_active(false);
}

}  // namespace yunxu
