// The roles of the notification framework: screens send named notifications, mediators observe them, and
// proxies do the data work.
#pragma once

#include <any>
#include <memory>

#include "platform/core/text.h"

namespace yunxu::VeloraMVC {

class INotifier {
 public:
  virtual ~INotifier() = default;
  // Default arguments follow the static type of the call, so overrides repeat the empty default to
  // stay callable with a name alone.
  virtual void SendNotification(std::string_view name, const std::any& data = {}) = 0;
};

class IObserver {
 public:
  virtual ~IObserver() = default;
  // Runs inside the sender's call, and an exception thrown here ends the delivery to later
  // observers.
  virtual void HandleNotification(std::string_view name, const std::any& data) = 0;
  // Read on subscribing and again on unsubscribing, so it must return the same names both times or
  // some subscriptions stay behind.
  virtual Texts ListNotificationInterests() const = 0;
};

class IProxy : public INotifier {
 public:
  std::string ProxyName;
};

class IMediator : public IObserver, public INotifier {
 public:
  // The key in View, to be set before registration.
  std::string MediatorName;
};

class IModel {
 public:
  virtual ~IModel() = default;
  virtual void RegisterProxy(std::shared_ptr<IProxy> proxy) = 0;
  virtual std::shared_ptr<IProxy> RetrieveProxy(const std::string& name) = 0;
  virtual void RemoveProxy(const std::string& name) = 0;
};

class IView {
 public:
  virtual ~IView() = default;
  virtual void RegisterMediator(std::shared_ptr<IMediator> mediator) = 0;
  virtual std::shared_ptr<IMediator> RetrieveMediator(const std::string& name) = 0;
  virtual void RemoveMediator(const std::string& name) = 0;
};

class IFacade : public IModel, public IView, public INotifier {};

}  // namespace yunxu::VeloraMVC
