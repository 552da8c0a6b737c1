// The two registries, the facade in front of them, and the bases of what they hold.
#pragma once

#include "frame/mvc/notification_center.h"

namespace yunxu::VeloraMVC {

// Owns the proxies by name; Facade forwards its proxy calls here.
class Model : public Singleton<Model>, public IModel {
 public:
  // The key is read once, so ProxyName must be set before this call and stay unchanged afterwards.
  // A second proxy with the same name replaces the first.
  void RegisterProxy(std::shared_ptr<IProxy> proxy) override { proxyMap[proxy->ProxyName] = proxy; }
  // Null when no proxy has that name.
  std::shared_ptr<IProxy> RetrieveProxy(const std::string& name) override {
    return proxyMap.value_or(name, nullptr);
  }
  void RemoveProxy(const std::string& name) override { proxyMap.erase(name); }

 private:
  OrderedMap<std::string, std::shared_ptr<IProxy>> proxyMap;
};

class View : public Singleton<View>, public IView {
 public:
  /// Also subscribes the mediator to its interests.
  void RegisterMediator(std::shared_ptr<IMediator> mediator) override;
  std::shared_ptr<IMediator> RetrieveMediator(const std::string& name) override {
    return mediatorMap.value_or(name, nullptr);
  }
  void RemoveMediator(const std::string& name) override;

 private:
  // The notification center holds the same shared pointers, so a mediator lives until both have
  // let go of it.
  OrderedMap<std::string, std::shared_ptr<IMediator>> mediatorMap;
};

// Keeps no state of its own: each call goes to the Model, View or NotificationCenter singleton,
// which is made on first use.
class Facade : public Singleton<Facade>, public IFacade {
 public:
  void RegisterProxy(std::shared_ptr<IProxy> proxy) override { Model::I().RegisterProxy(std::move(proxy)); }
  std::shared_ptr<IProxy> RetrieveProxy(const std::string& name) override {
    return Model::I().RetrieveProxy(name);
  }
  void RemoveProxy(const std::string& name) override { Model::I().RemoveProxy(name); }
  void RegisterMediator(std::shared_ptr<IMediator> mediator) override {
    View::I().RegisterMediator(std::move(mediator));
  }
  std::shared_ptr<IMediator> RetrieveMediator(const std::string& name) override {
    return View::I().RetrieveMediator(name);
  }
  void RemoveMediator(const std::string& name) override { View::I().RemoveMediator(name); }
  void SendNotification(std::string_view name, const std::any& data = {}) override {
    NotificationCenter::I().SendNotification(name, data);
  }
};

/// Abstract: a mediator must say what it observes and handle it.
class Mediator : public IMediator {
 public:
  static constexpr const char* NAME = "Mediator";
  // A mediator that keeps the default name shares its key in View with others that do, so derived
  // classes should pass their own.
  explicit Mediator(std::string name = NAME) { MediatorName = std::move(name); }
  void SendNotification(std::string_view name, const std::any& data = {}) override {
    // Facade::I() fills an empty slot with a plain Facade, after which AppFacade::I() throws
    // std::bad_cast. AppFacade::I() therefore has to run before the first send from here.
    Facade::I().SendNotification(name, data);
  }
};

class Proxy : public IProxy {
 public:
  static constexpr const char* NAME = "Proxy";
  // The name becomes the key in Model, with the same need to be unique.
  explicit Proxy(std::string name = NAME) { ProxyName = std::move(name); }
  void SendNotification(std::string_view name, const std::any& data = {}) override {
    Facade::I().SendNotification(name, data);
  }
};

}  // namespace yunxu::VeloraMVC
