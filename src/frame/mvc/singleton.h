#pragma once

#include <memory>
#include <mutex>

namespace yunxu {

/// One shared T, made on first use and then given its `Initialize`.
template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  static T& Instance() { return claim<T>(); }
  static T& I() { return Instance(); }

 protected:
  virtual void Initialize() {}

  /// The object in the slot; a new `Made` when the slot is still empty.
  template <class Made>
  static T& claim() {
    std::call_once(sync, [] {
      instance = std::make_unique<Made>();
      static_cast<Singleton&>(*instance).Initialize();
    });
    return *instance;
  }

 private:
  static inline std::unique_ptr<T> instance;
  static inline std::once_flag sync;
};

}  // namespace yunxu
