// The buttons of the main screen's features.
#include "frame/hub/game_omphalos.h"
#include "frame/ui/panel_base.h"

namespace yunxu {

/// Opens the feature window named by its `select_panel` on the main screen, four levels up.
class show_btn_mian : public Panel_Base {
  static constexpr int levels_to_screen = 4;

  void on_create() override {
    const std::string select_panel = node().text("select_panel");
    if (const Sprite icon = Resources::sprite("ui/hall/" + select_panel))
      Image(Find("icon")).set_sprite(icon);
    on_click(node(), [this, select_panel] {
      node().call_ancestor(levels_to_screen, "OnClickMap", select_panel);
      Game_Omphalos::Show_Screensaver();
    });
  }
};
YUNXU_COMPONENT(show_btn_mian);

}  // namespace yunxu
