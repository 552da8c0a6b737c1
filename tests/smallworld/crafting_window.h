// A character on the main screen with the shipped content, for the alchemy window and the furnace.
#pragma once

#include "data/records/sum_save.h"
#include "frame/ui/ui_manager.h"
#include "support/in_process.h"

namespace yunxu {

class CraftingWindow : public DataTest {
 protected:
  CraftingWindow() {
    EXPECT_TRUE(load());
    UI_Manager::I().TogglePanel(Panel_List::panel_main, true);
    step();
  }

  static void give(const std::vector<NamedCount>& materials) { SumSave::crt_bag_resources.change(materials); }
  static int held(const std::string& name) { return SumSave::crt_bag_resources.count(name); }

  /// The character's saved rows, after a write batch.
  std::string saved(const std::string& query) {
    EXPECT_TRUE(save());
    return db.sql(query);
  }
  /// Saves, and loads the character again from its rows.
  void reload() {
    ASSERT_TRUE(save());
    ASSERT_TRUE(load());
    UI_Manager::I().TogglePanel(Panel_List::panel_main, true);
    step();
  }
};

}  // namespace yunxu
