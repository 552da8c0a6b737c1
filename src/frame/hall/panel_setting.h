#pragma once

#include "frame/ui/panel_base.h"

namespace yunxu {

/// The player's settings, one dropdown for each row of the settings table, and the deletion of the account.
class panel_setting : public Panel_Base {
 public:
  void Initialize() override;
  /// Stores the option chosen in a row, and has the row queued.
  void Select_Setting(std::pair<int, int> choice);

  /// The two confirmations of the account's deletion, and its end: back to the login screen.
  void Close_Hide();
  void Close_Hide1();
  void Close_Hide2();

 protected:
  void on_attach() override;
};

/// One row of the settings panel.
class setting_item : public Base_Mono {
 public:
  static constexpr int levels_to_panel = 5;

  /// Shows the row's caption and options, with `value` chosen, and then listens to the player.
  void Init(int row, const std::string& caption, Texts options, int value);
  void OnValueChange(int option);

 private:
  int index = 0;
};

}  // namespace yunxu
