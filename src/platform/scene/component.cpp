/*
 * Makes components by name from one shared table, and passes their routines and repeating calls to
 * the scheduler with the component as owner.
 */
#include "platform/scene/component.h"

#include <cxxabi.h>

#include <map>

#include "platform/scene/internal/scheduler.h"

namespace yunxu {
namespace {

// A local static, because YUNXU_COMPONENT adds to it during static initialization, when a global
// map might not be constructed yet.
auto& factories() {
  static std::map<std::string, ComponentRegistry::Factory, std::less<>> by_name;
  return by_name;
}

}  // namespace

std::string Component::type_name() const {
  const std::unique_ptr<char, decltype(&std::free)> full(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = full ? full.get() : "";
  // "yunxu::Component" gives "Component"; without a colon, npos + 1 wraps to 0 and the whole name
  // stays.
  return name.substr(name.rfind(':') + 1);
}

TaskId Component::start_routine(Routine routine) {
  return node_.active() ? Scheduler::get().start(*this, std::move(routine)) : 0;
}

TaskId Component::repeat(float first_seconds, float seconds, std::function<void()> action) {
  return Scheduler::get().repeat(*this, frames_for(first_seconds), frames_for(seconds), std::move(action));
}

void Component::stop(TaskId task) { Scheduler::get().stop(task); }
void Component::stop_routines() { Scheduler::get().stop_routines(*this); }

bool ComponentRegistry::add(std::string_view name, Factory factory) {
  // A name already taken keeps its first factory, and the result is false.
  return factories().emplace(name, factory).second;
}

std::shared_ptr<Component> ComponentRegistry::make(std::string_view name) {
  const auto found = factories().find(name);
  return found == factories().end() ? nullptr : found->second();
}

}  // namespace yunxu
