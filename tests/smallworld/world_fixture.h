#pragma once

#include "data/records/sum_save.h"
#include "frame/ui/ui_manager.h"
#include "support/in_process.h"

namespace yunxu {

/// A character with an open small world, and its window on screen.
class SmallWorldTest : public DataTest {
 protected:
  SmallWorldTest() {
    EXPECT_TRUE(load());
    open_small_world();
    UI_Manager::I().TogglePanel(Panel_List::panel_smallWorld, true);
    step();
    // The window's help comes up the first time.
    send("confirm");
  }

  /// The character's saved rows, after a write batch.
  std::string saved(const std::string& query) {
    EXPECT_TRUE(save());
    return db.sql(query);
  }
  /// Puts materials into the bag.
  static void give(const std::vector<NamedCount>& materials) { SumSave::crt_bag_resources.change(materials); }
};

}  // namespace yunxu
