/*
 * Counts how often each element occurs in tianming_Platform. Get_Life_Type recounts on every call,
 * so the reference it returns changes with the next one.
 */
#include "rules/rules/life_types.h"

#include "data/records/sum_save.h"

namespace yunxu::Battle_Tool {
namespace {

OrderedMap<int, int> base_life_types;

}  // namespace

void Init_Life_type() {
  base_life_types.clear();
  for (const int element : SumSave::crt_hero.tianming_Platform) ++base_life_types[element];
}

const OrderedMap<int, int>& Get_Life_Type() {
  Init_Life_type();
  return base_life_types;
}

}  // namespace yunxu::Battle_Tool
