/*
 * Starts the data layer through an upcall and lets callers send notifications without handling
 * OperationFailed; other exceptions still pass through notify.
 */
#include "frame/mvc/app_facade.h"

#include "frame/common/upcalls.h"
#include "frame/mvc/notify.h"

namespace yunxu {

void AppFacade::Startup() { upcalls.register_data_layer(); }

bool notify(std::string_view name, const std::any& data) {
  try {
    AppFacade::I().SendNotification(name, data);
    return true;
  } catch (const OperationFailed&) {
    return false;
  }
}

}  // namespace yunxu
