#pragma once

#include "platform/scene/component.h"

namespace yunxu {

/// One shared scene component T: the one in the scene, or else one made on a node of its own.
template <class T>
class MonoSingleton : public Component {
 public:
  static T& Instance() {
    if (!instance) {
      Ref<T> found = Node::root().component_below<T>(true);
      if (!found) found = Node::create("Singleton of " + T().type_name()).template add_component<T>();
      found->claim();
    }
    return *instance;
  }
  static T& I() { return Instance(); }

 protected:
  virtual void Initialize() {}
  void on_create() override { claim(); }

 private:
  void claim() {
    if (instance) return;
    instance = static_cast<T*>(this);
    Initialize();
  }

  static inline Ref<T> instance;
};

}  // namespace yunxu
