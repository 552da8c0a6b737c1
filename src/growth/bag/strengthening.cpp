/*
 * Holds the rules for which items can be strengthened or synthesised, and what each costs.
 */
#include "growth/bag/strengthening.h"

#include "data/records/sum_save.h"

namespace yunxu {
namespace {

bool main_slot_or(const Bag_Base_VO& item, std::initializer_list<EquipConfigTypeList> others) {
  const auto kind = item.kind();
  if (!kind) return false;
  // Relies on the enum's order: the main slots come first and end with 靴子.
  return *kind <= EquipConfigTypeList::靴子 || std::ranges::find(others, *kind) != others.end();
}

}  // namespace

bool strengthenable(const Bag_Base_VO& item) {
  return main_slot_or(item, {EquipConfigTypeList::勋章, EquipConfigTypeList::披风});
}

int strengthen_limit(const Bag_Base_VO& item) {
  constexpr int base_levels = 3;
  // A need_lv of 55 gives 5 + 3 = 8; 200 gives 23, capped at the table's 14.
  return std::min(item.need_lv / 10 + base_levels, count_of(strengthen_costs));
}

std::optional<int64_t> strengthen_cost(int level, const std::vector<int>& cuts) {
  if (level < 0 || level >= count_of(strengthen_costs)) return std::nullopt;
  int64_t cost = strengthen_costs[level];
  // Each cut applies to what the one before left: 1000 with cuts of 10 and 20 becomes 900, then
  // 720.
  for (const int cut : cuts) cost += cost * cut / -100;
  return cost;
}

std::vector<int> strengthen_cuts() {
  const int level = SumSave::crt_accumulatedrewards.SetRecharge().vip_lv;
  std::vector<int> cuts;
  for (const db_vip& row : SumSave::db_vip_list) {
    if (row.vip_lv == level) cuts.push_back(row.strengthenCosts);
  }
  return cuts;
}

bool synthesisable(const Bag_Base_VO& item) {
  return main_slot_or(item, {EquipConfigTypeList::披风}) &&
         item.quality() == to_int(enum_equip_quality_list::神话);
}

// An equip_lv of 30 costs 30 * 20 + 500 = 1100.
int64_t synthesis_cost(int equip_lv) { return int64_t{equip_lv} * 20 + 500; }

}  // namespace yunxu
