#include "frame/ui/object_pool_manager.h"

#include <algorithm>

namespace yunxu {

YUNXU_COMPONENT(ObjectPoolManager);

Node ObjectPoolManager::GetObjectFormPool(const std::string& name, const Prefab& prefab, const Node& parent,
                                          std::optional<Vec2> position, float rotation) {
  // Without a manager nothing is kept, and every node is new.
  std::deque<Node> none;
  auto& idle = instance ? instance->pool[name] : none;
  // Pooled nodes go with the panel that they lie in.
  std::erase(idle, Node());
  Node object;
  if (idle.empty()) {
    object = prefab.instantiate(parent, false);
  } else {
    object = idle.front();
    idle.pop_front();
    object.set_parent(parent);
  }
  if (position) object.set_position(*position);
  object.set_rotation(rotation);
  object.set_active(true);
  return object;
}

void ObjectPoolManager::PushObjectToPool(const std::string& name, const Node& object) {
  if (instance && std::ranges::count(instance->pool[name], object) == 0)
    instance->pool[name].push_back(object);
  object.set_active(false);
}

}  // namespace yunxu
