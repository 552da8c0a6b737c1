#include "frame/ui/alert_screensaver.h"

#include "data/records/sum_save.h"
#include "frame/hub/game_omphalos.h"
#include "frame/ui/ui_manager.h"
#include "platform/scene/resources.h"
#include "platform/widgets/widgets.h"

namespace yunxu {

YUNXU_COMPONENT(Alert_Screensaver);

void Alert_Screensaver::on_create() {
  instance = this;
  on_click(Find("close"), [this] { Hide(); });
  Panel_Base::Hide();
}

void Alert_Screensaver::show_Screensaver() {
  if (!instance) return;
  // The hero sits in meditation as its class is drawn everywhere else; a class without a figure keeps the
  // emblem of meditation.
  const Sprite figure = Resources::sprite(UI_Manager::figure_path(SumSave::crt_hero.hero_pos));
  Image(instance->Find("hero")).set_sprite(figure ? figure : Resources::sprite("ui/meditation"));
  instance->Show();
}

void Alert_Screensaver::Hide() {
  Game_Omphalos::Show_Screensaver();
  Panel_Base::Hide();
}

}  // namespace yunxu
