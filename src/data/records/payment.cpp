/*
 * Settles a set of costs in two passes: the first assigns each cost to the wallet or the bag, and
 * the second takes them.
 */
#include "data/records/payment.h"

#include "data/records/sum_save.h"

namespace yunxu {

bool pay(const Costs& costs) {
  std::vector<std::pair<currency_unit, int64_t>> from_wallet;
  std::vector<NamedCount> from_bag;
  for (const auto& cost : costs) {
    const int64_t amount = saturating_abs(cost.second);
    const auto currency = enum_named<currency_unit>(cost.first);
    const auto covers = [&](const NamedCount& held) {
      return held.first == cost.first && amount <= held.second;
    };
    // The wallet comes first; a currency that it cannot cover in full is looked for in the bag,
    // and is never split between the two.
    if (currency && amount <= SumSave::crt_user_unit.amount(*currency)) {
      if (amount > 0) from_wallet.emplace_back(*currency, -amount);
    } else if (std::ranges::any_of(SumSave::crt_bag_resources.Set(), covers)) {
      from_bag.emplace_back(cost.first, static_cast<int>(-amount));
    } else {
      return false;
    }
  }
  // Nothing has been taken before this point, so the early return above leaves both holdings
  // untouched.
  for (const auto& [currency, change] : from_wallet) SumSave::crt_user_unit.verify_data(currency, change);
  if (!from_bag.empty()) SumSave::crt_bag_resources.change(from_bag);
  return true;
}

}  // namespace yunxu
