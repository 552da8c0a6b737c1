#pragma once

#include <memory>
#include <stdexcept>

namespace yunxu {

/// A handle to a component. It reads as empty once the component's node is destroyed, and using an empty
/// handle throws (which the engine logs) instead of touching freed memory.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* component) {
    if (component) target_ = std::shared_ptr<T>(component->shared_from_this(), component);
  }
  template <class Derived>
  Ref(const Ref<Derived>& other) : Ref(other.get()) {}

  T* get() const { return target_.lock().get(); }
  explicit operator bool() const { return !target_.expired(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (T* component = get()) return component;
    throw std::logic_error("a component that is missing or destroyed was used");
  }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  std::weak_ptr<T> target_;
};

}  // namespace yunxu
