// Every window of the hero's growth opens, empty and full, and its pictures are kept for a look.
#include "data/records/sum_save.h"
#include "frame/ui/ui_manager.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

class Looks : public DataTest {
 protected:
  void SetUp() override { ASSERT_TRUE(load()); }
  void open_panel(const std::string& name) {
    UI_Manager::I().TogglePanel(name, true);
    send("confirm");
  }
  void open_window(const std::string& name) {
    make("Prefabs/panel_hall/" + name).component<Panel_Base>()->Show();
    send("confirm");
  }
  void shot(const std::string& name) { send("shot /tmp/yunxu_looks/" + name + ".png"); }
};

TEST_F(Looks, EveryWindowOpens) {
  for (const char* panel : {"panel_hero", "panel_Buff", "panel_skill", "panel_Artifact"}) {
    open_panel(panel);
    shot(panel);
    UI_Manager::I().TogglePanel(panel, false);
  }
  for (const char* window : {"panel_destinyTower", "panel_AstrologyPlatform", "offect_Artifact"}) {
    open_window(window);
    shot(window);
  }
}

}  // namespace
}  // namespace yunxu
