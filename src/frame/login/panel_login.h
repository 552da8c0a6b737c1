#pragma once

#include "data/records/account.h"
#include "frame/ui/btn_item.h"
#include "frame/ui/panel_base.h"

namespace yunxu {

/// The start screen: the agreements, the store login, the zone list, and the hand-over to the player load.
class panel_login : public Panel_Base {
 public:
  void Initialize() override;
  void Show() override;
  /// Pays the offline income, then hides the screen.
  void Hide() override;

  void TapLogin();
  /// True swaps the store-login button for the start button; false the reverse.
  void ShowStartBtn(bool ready);
  void Open_function() { UpTheServer(); }
  /// Builds and opens the zone list.
  void UpTheServer();
  void SelectPar(const Ref<btn_item>& button);
  void OnLoginClick();
  /// Opens the account form, after the same checks as the confirm button.
  void OpenAccountForm();
  void OpenUser();
  void OpenSelf();
  /// The data layer knows the character: stores the zone, loads the character and opens the main screen.
  void Login();

  /// Whether a zone is chosen, open and the agreement accepted; otherwise says what is missing. A confirmed
  /// box or a form calls it again when it runs.
  bool may_enter_zone();

 protected:
  /// The screen has no close button of its own.
  void on_create() override { Initialize(); }
  void on_start() override;

 private:
  Routine Read_Instace();
  Routine wait_par(int64_t seconds, db_base_par row, Ref<btn_item> button);
  bool IsAgreementWdNull();
  bool agreement_accepted();

  Ref<btn_item> select_par;
  std::optional<int> lastServer_Index;
  OrderedMap<int, bool> open_pars;
  std::vector<Ref<btn_item>> select_par_list;
  Node TheServerObg;
  Node TheServerList;
  Text TheServerText;
  Button TheServerUP;
  Button loginBt;
  Button TaploginBt;
  Node bg_spare;
  Node bg_title;
  Prefab btn_Item;
  Node AgreementButter;
  Toggle toggle;
  Node AgreementWindow;
  Node userWd;
  Node selfWd;
  Text titleText;
};

/// The account form: an account name and a password instead of a store account.
class Panel_cratehero : public Panel_Base {
 public:
  void Initialize() override;
  void Show() override;
  void OnAccount(const std::string& text);
  void OnPasswordt(const std::string& text);
  void OnRemember(bool on);
  void OnLogon();

 private:
  InputField account;
  InputField password;
  Button logon;
  Toggle isRemember;
  Node progress;
};

}  // namespace yunxu
