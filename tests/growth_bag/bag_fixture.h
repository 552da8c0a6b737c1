// A character with the shipped content, whose bag and windows are played through real taps.
#pragma once

#include "data/records/sum_save.h"
#include "frame/common/upcalls.h"
#include "frame/hub/game_omphalos.h"
#include "frame/ui/ui_manager.h"
#include "rules/rules/equipment_maker.h"
#include "support/in_process.h"

namespace yunxu {

class BagTest : public DataTest {
 protected:
  /// `content` is SQL run on the configuration before the character is loaded.
  explicit BagTest(const std::string& content = "") {
    if (!content.empty()) db.sql(content);
    EXPECT_TRUE(load());
    // Counts each recomputation of the hero's totals, and still has it done.
    upcalls.compute_hero_totals = [this, compute = totals_] {
      ++recomputed;
      compute();
    };
    step();
  }
  ~BagTest() override { upcalls.compute_hero_totals = totals_; }

  /// New equipment in the bag.
  static ItemPtr give(const std::string& name, int quality, int level = 0, bool locked = false) {
    ItemPtr item = tool_Categoryt::crate_equip(name, quality, nullptr);
    item->set_strengthen_level(level);
    if (locked) item->set_locked(true);
    SumSave::crt_bag.push_back(item);
    Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::bag_value);
    return item;
  }
  /// Equipment that the hero wears.
  static ItemPtr wear(const std::string& name, int quality, int level = 0) {
    ItemPtr item = tool_Categoryt::crate_equip(name, quality, nullptr);
    item->set_strengthen_level(level);
    SumSave::crt_euqip.push_back(item);
    Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::equip_value);
    return item;
  }
  static int64_t held(currency_unit unit) { return SumSave::crt_user_unit.amount(unit); }
  static void pay_in(currency_unit unit, int64_t amount) {
    SumSave::crt_user_unit.verify_data(unit, amount - held(unit));
  }

  void open_bag() {
    UI_Manager::I().TogglePanel(Panel_List::panel_bag, true);
    step();
  }
  /// A window of the hall, shown as the hall shows it.
  Node open_window(const std::string& name) {
    Node window = windows_.value_or(name, {});
    if (!window) window = windows_[name] = make("Prefabs/panel_hall/" + name);
    step();
    window.component<Base_Mono>()->Show();
    step();
    return window;
  }
  /// Saves everything, forgets the character and loads it again from the server.
  void restart() {
    ASSERT_TRUE(save());
    SumSave::clear_player();
    ASSERT_TRUE(load());
    step();
  }
  static Texts names(const Items& items) { return ArrayHelper::Select(items, &Bag_Base_VO::Name); }
  static Texts texts_of(const Items& items) { return ArrayHelper::Select(items, &Bag_Base_VO::User_value); }

  int recomputed = 0;

 private:
  const Upcalls::Call totals_ = upcalls.compute_hero_totals;
  OrderedMap<std::string, Node> windows_;
};

}  // namespace yunxu
