// The pill draw of an alchemy: each herb in the furnace pulls towards its own pill by its weight.
#pragma once

#include <string>
#include <vector>

namespace yunxu {

/// One herb's pull in the draw: the pill it leads to and its weight.
struct WeightedItem {
  std::string prizedraw;
  int Weight = 0;
};

/// Draws one of its items, each as often as its weight is of the whole. The items are not copied, so they
/// must outlive the picker.
class WeightedRandomPicker {
 public:
  explicit WeightedRandomPicker(const std::vector<WeightedItem>& items);

  /// Null when the weights add up to nothing. A weight below 0 counts as 0.
  const WeightedItem* GetRandomItem() const;
  /// A line for each pill, in the order of first appearance, with its share in per cent:
  /// "name:获取概率 75.00%\n". Empty when the weights add up to nothing.
  std::string Show_Success_rate() const;
  int total() const { return cumulativeWeights.empty() ? 0 : cumulativeWeights.back(); }

 private:
  const std::vector<WeightedItem>& items;
  std::vector<int> cumulativeWeights;
};

}  // namespace yunxu
