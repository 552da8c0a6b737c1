/*
 * Pairs each change to the mediator map with one to the notification center's subscriptions.
 */
#include "frame/mvc/facade.h"

namespace yunxu::VeloraMVC {

void View::RegisterMediator(std::shared_ptr<IMediator> mediator) {
  mediatorMap[mediator->MediatorName] = mediator;
  NotificationCenter::I().AddObserver(mediator);
}

void View::RemoveMediator(const std::string& name) {
  // Must come before the erase, because the lookup needs the map entry.
  if (const auto mediator = RetrieveMediator(name)) NotificationCenter::I().RemoveObserver(mediator);
  mediatorMap.erase(name);
}

}  // namespace yunxu::VeloraMVC
