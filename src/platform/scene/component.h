#pragma once

#include <functional>
#include <stdexcept>

#include "platform/scene/node.h"
#include "platform/scene/routine.h"

namespace yunxu {

/// Names a running routine or repeating call, so that it can be stopped. 0 names none.
using TaskId = int64_t;

/// Behaviour attached to a node. A template asks for it with `Node.components: "name"`.
/// A failure thrown by any hook, routine or listener is logged, and the game goes on.
class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  const Node& node() const { return node_; }
  /// The component's class name.
  std::string type_name() const;

  /// Runs the routine up to its first wait. It stops when the node is deactivated, and on an inactive node it
  /// never starts.
  TaskId start_routine(Routine routine);
  /// Calls `action` after `first_seconds` and then every `seconds`, active or not, until stopped or
  /// destroyed.
  TaskId repeat(float first_seconds, float seconds, std::function<void()> action);
  void stop(TaskId task);
  /// Stops every routine of this component. One that is running ends at its next wait.
  void stop_routines();

  /// Wraps a callback for somebody who may outlive this component: it does nothing once the component is
  /// gone.
  template <class Action>
  auto while_alive(Action action) {
    return [self = weak_from_this(), action = std::move(action)](auto&&... arguments) {
      if (const auto alive = self.lock()) action(arguments...);
    };
  }

 protected:
  /// Once, as soon as the template is instantiated, active or not: the place to look up children and to
  /// expose methods.
  virtual void on_attach() {}
  /// Once, when the node first becomes active. Children are created before their parent.
  virtual void on_create() {}
  /// Whenever the node becomes active.
  virtual void on_enable() {}
  /// Once, before the first frame.
  virtual void on_start() {}
  /// Every frame while the node is active. An override does not call this one.
  virtual void on_frame() { wants_frames_ = false; }
  virtual void on_disable() {}
  virtual void on_destroy() {}
  /// This node's rigid body began to touch that of `other`.
  virtual void on_trigger_enter(const Node& /*other*/) {}

  /// Offers a method to Node::call_ancestor.
  void expose(std::string name, std::function<void()> method) {
    methods_.emplace_back(std::move(name), [method = std::move(method)](const std::any&) { method(); });
  }
  template <class Argument>
  void expose(std::string name, std::function<void(Argument)> method) {
    methods_.emplace_back(name, [this, name, method = std::move(method)](const std::any& argument) {
      const auto* value = std::any_cast<std::remove_cvref_t<Argument>>(&argument);
      if (!value) throw std::invalid_argument(type_name() + "." + name + " takes another kind of argument");
      method(*value);
    });
  }

 private:
  friend class Lifecycle;

  Node node_;
  std::vector<std::pair<std::string, std::function<void(const std::any&)>>> methods_;
  bool created_ = false;
  bool enabled_ = false;
  bool started_ = false;
  bool wants_frames_ = true;
  bool listed_ = false;
};

/// Makes components by the names that templates use.
class ComponentRegistry {
 public:
  using Factory = std::shared_ptr<Component> (*)();

  static bool add(std::string_view name, Factory factory);
  /// Null for an unknown name.
  static std::shared_ptr<Component> make(std::string_view name);
};

}  // namespace yunxu

/// Registers a component class under its own name. Put it in the class's source file.
#define YUNXU_COMPONENT(Class)                                                             \
  [[maybe_unused]] static const bool Class##_registered = ::yunxu::ComponentRegistry::add( \
      #Class, []() -> std::shared_ptr<::yunxu::Component> { return std::make_shared<Class>(); })
