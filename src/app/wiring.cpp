#include "app/wiring.h"

#include "data/proxies/mediators.h"
#include "frame/common/upcalls.h"
#include "frame/ui/ui_manager.h"
#include "rules/battle/panel_fight.h"

namespace yunxu {

void wire_upcalls() {
  upcalls.register_data_layer = register_data_layer;
  upcalls.leave_character = [] { UI_Manager::I().discard_panels(Panel_List::panel_login); };
  upcalls.hero_totals_changed = panel_fight::hero_totals_changed;
  upcalls.battle_second = panel_fight::battle_second;
}

}  // namespace yunxu
