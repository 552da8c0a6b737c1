/*
 * Fills the `upcalls` table, through which code can reach panels, battle and statistics without
 * including their headers. Functions that already fit go in as they are, and lambdas adapt the
 * others. Game's constructor runs this before it loads the scene, since an entry has to be set
 * before it is called.
 */
#include "app/wiring.h"

#include "data/proxies/mediators.h"
#include "frame/common/upcalls.h"
#include "frame/login/panel_login.h"
#include "frame/ui/ui_manager.h"
#include "growth/stats/hero_totals.h"
#include "rules/battle/panel_fight.h"
#include "rules/rules/combat_statistics.h"
#include "rules/rules/power_ranking.h"
#include "rules/rules/ticks/automatic_farm.h"
#include "rules/rules/ticks/minute_pay.h"
#include "rules/rules/tool_state.h"

namespace yunxu {

void wire_upcalls() {
  upcalls.register_data_layer = register_data_layer;
  upcalls.show_login = [] { UI_Manager::I().TogglePanel(Panel_List::panel_login, true); };
  upcalls.account_found = [] {
    // Nothing happens when there is no login panel to tell.
    if (const auto login = UI_Manager::I().GetPanel<panel_login>()) login->Login();
  };
  upcalls.leave_character = [] { UI_Manager::I().discard_panels(Panel_List::panel_login); };
  upcalls.compute_hero_totals = refresh_Max_Hero_Attribute;
  upcalls.currency_gained = [](int currency, int64_t amount) {
    // Only 灵珠 is counted by AddMoeny; every other currency goes to AddPoint, including any added
    // later.
    currency == to_int(currency_unit::灵珠) ? Combat_statistics::AddMoeny(amount)
                                            : Combat_statistics::AddPoint(amount);
  };
  upcalls.inspect_ranks_and_buffs = [] {
    Battle_Tool::validate_rank();
    Tool_State::self_inspection();
  };
  upcalls.monitor_plant = monitor_plant;
  upcalls.pay_minute = pay_minute;
  upcalls.hero_totals_changed = panel_fight::hero_totals_changed;
  upcalls.battle_second = panel_fight::battle_second;
  upcalls.character_in_play = panel_fight::set_out;
}

}  // namespace yunxu
