// A loaded character on a real server, with the hero's screens opened as a player opens them.
#pragma once

#include "data/records/sum_save.h"
#include "frame/common/upcalls.h"
#include "frame/ui/ui_manager.h"
#include "support/in_process.h"

namespace yunxu {

class GrowthTest : public DataTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(load());
    upcalls.compute_hero_totals = [this] { ++refreshes; };
  }
  void TearDown() override { upcalls.compute_hero_totals = Upcalls::nothing; }

  /// Opens a panel of the main canvas, and confirms its first help text.
  void open_panel(const std::string& name) {
    UI_Manager::I().TogglePanel(name, true);
    send("confirm");
  }
  /// Opens a window of the hall.
  Node open_window(const std::string& name) {
    const Node window = make("Prefabs/panel_hall/" + name);
    window.component<Panel_Base>()->Show();
    send("confirm");
    return window;
  }
  static void give(currency_unit unit, int64_t amount) { SumSave::crt_user_unit.verify_data(unit, amount); }
  /// Makes the wallet hold exactly this much.
  static void own(currency_unit unit, int64_t amount) { give(unit, amount - held(unit)); }
  static int64_t held(currency_unit unit) { return SumSave::crt_user_unit.amount(unit); }
  /// Saves, forgets the character and loads it again from the server.
  void reload() {
    ASSERT_TRUE(save());
    SumSave::clear_player();
    ASSERT_TRUE(load());
  }
  /// The toasts shown since the last command.
  Texts toasts() { return news().toasts; }

  int refreshes = 0;
};

}  // namespace yunxu
