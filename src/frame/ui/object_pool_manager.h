#pragma once

#include <deque>

#include "platform/core/ordered_map.h"
#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace yunxu {

/// Inactive nodes kept for reuse, by the name of their pool.
class ObjectPoolManager : public Component {
 public:
  /// The pool's oldest node, or a new copy of the template: active, and the last child of `parent`. It is
  /// placed before it wakes. Without a position the parent's layout places it.
  static Node GetObjectFormPool(const std::string& name, const Prefab& prefab, const Node& parent,
                                std::optional<Vec2> position = {}, float rotation = 0);
  /// Deactivates a node and keeps it. One that the pool already holds is not filed again.
  static void PushObjectToPool(const std::string& name, const Node& object);

 protected:
  void on_attach() override { instance = this; }

 private:
  static inline Ref<ObjectPoolManager> instance;
  OrderedMap<std::string, std::deque<Node>> pool;
};

}  // namespace yunxu
