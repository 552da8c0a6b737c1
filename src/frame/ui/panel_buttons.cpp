// Components that only templates use: one opens a panel, the other closes one.
#include "frame/hub/game_omphalos.h"
#include "frame/ui/ui_manager.h"

namespace yunxu {

/// A button that opens the panel named by its `select_panel`: a member of Panel_List, or any panel of
/// "Prefabs/panels/".
class Show_Panel_Button : public Panel_Base {
  void on_create() override {
    on_click(node(), [this] { Show_Panel(); });
  }

  void Show_Panel() {
    const std::string name = node().text("select_panel");
    // A panel of the list that the game does not have yet opens nothing.
    if (enum_named<Panel_List>(name) && !UI_Manager::I().has_panel(name)) return;
    UI_Manager::I().TogglePanel(name, true);
    Game_Omphalos::Show_Screensaver();
  }
};
YUNXU_COMPONENT(Show_Panel_Button);

/// Hides its node when the child "Mask" is tapped.
class panel_close : public Panel_Base {
  void on_create() override {
    on_click(Find("Mask"), [this] { Hide(); });
  }
};
YUNXU_COMPONENT(panel_close);

}  // namespace yunxu
