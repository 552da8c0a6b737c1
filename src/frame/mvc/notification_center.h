#pragma once

#include "frame/mvc/interfaces.h"
#include "frame/mvc/singleton.h"
#include "platform/core/ordered_map.h"

namespace yunxu::VeloraMVC {

/// Delivers notifications at once, to the observers in the order they registered. A handler's failure reaches
/// the sender.
class NotificationCenter : public Singleton<NotificationCenter> {
 public:
  void AddObserver(const std::string& name, std::shared_ptr<IObserver> observer);
  /// Under every one of its interests.
  void AddObserver(const std::shared_ptr<IObserver>& observer);
  void RemoveObserver(const std::string& name, const std::shared_ptr<IObserver>& observer);
  void RemoveObserver(const std::shared_ptr<IObserver>& observer);

  void SendNotification(std::string_view name, const std::any& data = {});
  void PrintReaderMap() const;

 private:
  OrderedMap<std::string, std::vector<std::shared_ptr<IObserver>>> observerMap;
};

}  // namespace yunxu::VeloraMVC
