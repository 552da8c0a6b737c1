#include "frame/ui/alert_screensaver.h"

#include "frame/hub/game_omphalos.h"

namespace yunxu {

YUNXU_COMPONENT(Alert_Screensaver);

void Alert_Screensaver::on_create() {
  instance = this;
  on_click(Find("close"), [this] { Hide(); });
  Panel_Base::Hide();
}

void Alert_Screensaver::show_Screensaver() {
  if (instance) instance->Show();
}

void Alert_Screensaver::Hide() {
  Game_Omphalos::Show_Screensaver();
  Panel_Base::Hide();
}

}  // namespace yunxu
