/*
 * Hands an item gain from Add to Get through one shared table; Get needs the key Add returned,
 * which may differ from the one asked for.
 */
#include "rules/rules/obtain_int.h"

namespace yunxu {

int Obtain_Int::Add(int key, const std::string& name, int amount) {
  while (pending.contains(key)) ++key;
  pending.add(key, {name, amount});
  return key;
}

std::vector<NamedCount> Obtain_Int::Get(int key) {
  const NamedCount* gain = pending.find(key);
  if (!gain) return {};
  std::vector<NamedCount> taken{*gain};
  pending.erase(key);
  return taken;
}

}  // namespace yunxu
