#pragma once

#include "platform/scene/component.h"

namespace yunxu::TransformExtension {

/// The node's component of that kind, added when it has none.
template <class T>
Ref<T> GetOrAddComponent(const Node& node) {
  const Ref<T> present = node.component<T>();
  return present ? present : node.add_component<T>();
}

}  // namespace yunxu::TransformExtension
