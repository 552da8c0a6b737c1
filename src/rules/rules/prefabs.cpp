#include "rules/rules/prefabs.h"

#include <map>

namespace yunxu::Battle_Tool {

const Prefab& Find_Prefabs(const std::string& name) {
  // Node-based storage, so that the references handed out stay good as the cache grows.
  static std::map<std::string, Prefab> cache;
  const auto found = cache.find(name);
  if (found != cache.end()) return found->second;
  return cache.emplace(name, Prefab("Prefabs/prefab/" + name)).first->second;
}

}  // namespace yunxu::Battle_Tool
