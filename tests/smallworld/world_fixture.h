#pragma once

#include "data/records/sum_save.h"
#include "frame/ui/ui_manager.h"
#include "platform/core/clock.h"
#include "support/in_process.h"

namespace yunxu {

/// A character with an open small world, and its window on screen.
class SmallWorldTest : public DataTest {
 protected:
  SmallWorldTest() {
    EXPECT_TRUE(load());
    open_small_world();
    open_window();
  }

  void open_window() {
    UI_Manager::I().TogglePanel(Panel_List::panel_smallWorld, true);
    step();
    // The window's help comes up the first time.
    send("confirm");
  }
  /// Opens a view of the window by its button, confirming its help.
  void open_view(const std::string& button) {
    send("press " + button);
    send("confirm");
  }
  /// The toasts that a command showed.
  Texts toasts(const std::string& command) { return send(command).toasts; }
  /// Saves, puts the character away and loads it again from its rows, with the window open.
  void restart() {
    ASSERT_TRUE(save());
    ASSERT_TRUE(load());
    open_window();
  }
  /// Moves the device's and the server's clocks on, as a night away would, and lets a second pass.
  void pass(int64_t seconds) {
    Clock::follow_frames_from(Clock::now() + seconds);
    send("wait 1");
  }

  /// The character's saved rows, after a write batch.
  std::string saved(const std::string& query) {
    EXPECT_TRUE(save());
    return db.sql(query);
  }
  static void give(const std::vector<NamedCount>& materials) { SumSave::crt_bag_resources.change(materials); }
  static int held(const std::string& material) { return SumSave::crt_bag_resources.count(material); }
};

}  // namespace yunxu
