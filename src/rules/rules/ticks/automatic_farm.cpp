#include "rules/rules/ticks/automatic_farm.h"

#include <algorithm>

#include "data/records/payment.h"
#include "data/records/sum_save.h"
#include "frame/hub/game_omphalos.h"
#include "rules/rules/farm_plots.h"
#include "rules/rules/grants.h"

namespace yunxu {
namespace {

constexpr std::string_view tended_crop = "天麻";
constexpr const char* seed = "天麻种子";

/// Reaps a plot that has stood longer than its plant needs, and says whether it did.
bool harvest(Plot& plot) {
  if (!contains(plot.name, tended_crop) || !farm::ripe(plot)) return false;
  const user_plant_vo* plant = farm::plant_on(plot);
  plot = {Plot::nothing, SumSave::latest_time()};
  const int amount = plant->DoubleTheAcquisition();
  Battle_Tool::grant_item(plant->HarvestMaterials, amount);
  // The toast tells what was reaped, doubled or tripled by chance, not the plant's base yield.
  Game_Omphalos::Alert_Show(fmt::format("自动收获 {} * {}", plant->HarvestMaterials, amount));
  return true;
}

/// Takes as many seeds as the bag allows, up to `wanted`; none when the bag has no entry for them.
std::optional<int> take_seeds(int wanted) {
  for (int count = wanted; count > 0; --count) {
    if (pay({{seed, count}})) return count;
  }
  const auto& held = SumSave::crt_bag_resources.Set();
  if (std::ranges::find(held, std::string(seed), &NamedCount::first) != held.end()) return 0;
  return std::nullopt;
}

}  // namespace

void monitor_plant() {
  if (SumSave::crt_setting[Setting::auto_farm_off] == 1 || !SumSave::crt_world) return;
  std::vector<Plot> plots = SumSave::crt_plant.user_plants;
  bool changed = false;
  for (Plot& plot : plots) changed |= harvest(plot);

  std::vector<Plot*> empty;
  for (Plot& plot : plots) {
    if (plot.empty()) empty.push_back(&plot);
  }
  const std::optional<int> sown = take_seeds(count_of(empty));
  if (!sown) Game_Omphalos::Alert_Show("背包中没有该种子");
  for (int index = 0; index < sown.value_or(0); ++index) *empty[index] = {seed, SumSave::nowtime};
  // What was reaped is saved even when nothing could be sown, so that a restart cannot reap it again.
  if (changed || sown.value_or(0) > 0) SumSave::crt_plant.Set_data(std::move(plots));
}

}  // namespace yunxu
