/*
 * Maps each notification name to its observers and calls them directly on the sender's stack.
 * Observers are added and removed by single name or by their whole list of interests, and the
 * latter goes through the former. Sending a name that nobody observes does nothing.
 */
#include "frame/mvc/notification_center.h"

#include <algorithm>

#include "platform/core/log.h"

namespace yunxu::VeloraMVC {

// Duplicates are kept: an observer added twice under one name is called twice per notification.
void NotificationCenter::AddObserver(const std::string& name, std::shared_ptr<IObserver> observer) {
  observerMap[name].push_back(std::move(observer));
}

void NotificationCenter::AddObserver(const std::shared_ptr<IObserver>& observer) {
  for (const auto& name : observer->ListNotificationInterests()) AddObserver(name, observer);
}

void NotificationCenter::RemoveObserver(const std::string& name, const std::shared_ptr<IObserver>& observer) {
  auto* observers = observerMap.find(name);
  if (!observers) return;
  // Takes out one entry only, so an observer added twice needs two removals.
  if (const auto first = std::ranges::find(*observers, observer); first != observers->end())
    observers->erase(first);
  if (observers->empty()) observerMap.erase(name);
}

void NotificationCenter::RemoveObserver(const std::shared_ptr<IObserver>& observer) {
  for (const auto& name : observer->ListNotificationInterests()) RemoveObserver(name, observer);
}

void NotificationCenter::SendNotification(std::string_view name, const std::any& data) {
  const std::string key(name);
  // Looked up anew at each step: a handler may add and remove observers.
  for (std::size_t i = 0;; ++i) {
    const auto* observers = observerMap.find(key);
    if (!observers || i >= observers->size()) return;
    // The copied pointer keeps the observer alive even if its handler removes it from the map.
    const auto observer = (*observers)[i];
    observer->HandleNotification(name, data);
  }
}

void NotificationCenter::PrintReaderMap() const {
  const auto label = [](const auto& observer) {
    // Only mediators carry a name; other observers print as "IObserver".
    const auto* mediator = dynamic_cast<const IMediator*>(observer.get());
    return mediator ? mediator->MediatorName : "IObserver";
  };
  std::string text = "--------------开始打印-------------\n";
  for (const auto& [name, observers] : observerMap)
    text += fmt::format("{} : [ {} ] \n", name, join(observers, " , ", label));
  log_info(text + "--------------开始结束-------------\n");
}

}  // namespace yunxu::VeloraMVC
