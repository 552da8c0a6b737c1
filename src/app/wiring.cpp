#include "app/wiring.h"

#include "data/proxies/mediators.h"
#include "frame/common/upcalls.h"
#include "frame/ui/ui_manager.h"
#include "rules/rules/ticks/automatic_farm.h"
#include "rules/rules/ticks/minute_pay.h"

namespace yunxu {

void wire_upcalls() {
  upcalls.register_data_layer = register_data_layer;
  upcalls.leave_character = [] { UI_Manager::I().discard_panels(Panel_List::panel_login); };
  upcalls.tend_farm = tend_farm;
  upcalls.pay_minute = pay_minute;
}

}  // namespace yunxu
