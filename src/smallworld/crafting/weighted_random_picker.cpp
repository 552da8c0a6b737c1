/*
 * Builds running sums of the weights once, then draws by comparing one random number with them.
 * The last sum is the total that both the draw and the printed shares use.
 */
#include "smallworld/crafting/weighted_random_picker.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/ordered_map.h"
#include "platform/core/random.h"

namespace yunxu {

WeightedRandomPicker::WeightedRandomPicker(const std::vector<WeightedItem>& items) : items(items) {
  int sum = 0;
  for (const WeightedItem& item : items) {
    sum = saturating_add(sum, std::max(0, item.Weight));
    cumulativeWeights.push_back(sum);
  }
}

const WeightedItem* WeightedRandomPicker::GetRandomItem() const {
  if (total() <= 0) return nullptr;
  const int drawn = Random::range(0, total());
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Weights 3, 0 and 1 give sums 3, 3 and 4: draws 0 to 2 take the first item and 3 the third,
    // so a weight of 0 is never hit.
    if (drawn < cumulativeWeights[i]) return &items[i];
  }
  return nullptr;
}

std::string WeightedRandomPicker::Show_Success_rate() const {
  if (total() <= 0) return "";
  OrderedMap<std::string, int> weights;
  for (const WeightedItem& item : items)
    weights[item.prizedraw] = saturating_add(weights[item.prizedraw], std::max(0, item.Weight));
  std::string text;
  for (const auto& [pill, weight] : weights) {
    const float share = static_cast<float>(weight) * 100.f / static_cast<float>(total());
    text += fmt::format("{}:获取概率 {:.2f}%\n", pill, share);
  }
  return text;
}

}  // namespace yunxu
