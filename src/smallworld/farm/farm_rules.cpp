/*
 * Carries out the farm's taps on the record in SumSave. Sowing and expanding first test everything
 * that can refuse them, then pay, then change the plots. Every change is made on a copy of the
 * plot list, which Set_data then puts in place as a whole.
 */
#include "smallworld/farm/farm_rules.h"

#include <array>

#include "data/records/payment.h"
#include "data/records/sum_save.h"
#include "rules/rules/grants.h"
#include "rules/rules/guide_counter.h"

namespace yunxu::farm {
namespace {

constexpr int base_plots = 3;
constexpr int levels_per_plot = 5;
constexpr int sowing_guide_task = 1090;

/// The price of the plot after the first two, and so on; the first price serves for the second plot too.
constexpr std::array<int64_t, 18> plot_prices{500,    5000,   10000,  20000,  30000,  40000,
                                              50000,  60000,  200000, 200000, 200000, 200000,
                                              200000, 200000, 200000, 200000, 200000, 200000};

int world_level() { return SumSave::crt_world ? SumSave::crt_world->World_Lv : 0; }

}  // namespace

// Whole division: levels 0 to 4 allow 3 plots, level 5 allows 4.
int plot_limit(int world_level) { return world_level / levels_per_plot + base_plots; }

int64_t plot_price(int plots) {
  // One plot gives index 0 and costs 500, two give index 1 and cost 5000, and nine or more cost
  // 200000. The clamp keeps 0 plots at the first price.
  return plot_prices[static_cast<std::size_t>(std::clamp(plots - 1, 0, count_of(plot_prices) - 1))];
}

bool ripe_to_hand(const Plot& plot) {
  const user_plant_vo* plant = plant_on(plot);
  return plant && ripe_to_hand(seconds_left(plot, *plant));
}

std::vector<Harvest> harvest_ripe() {
  std::vector<Harvest> harvests;
  std::vector<Plot> plots = SumSave::crt_plant.user_plants;
  for (Plot& plot : plots) {
    if (!ripe_to_hand(plot)) continue;
    // Not null here, since ripe_to_hand has just found the plant. The lookup has to come before
    // the next line, which wipes the seed's name from the plot.
    const user_plant_vo& plant = *plant_on(plot);
    plot = {Plot::nothing, SumSave::latest_time()};
    harvests.push_back({plant.HarvestMaterials, plant.DoubleTheAcquisition()});
  }
  if (harvests.empty()) return harvests;
  // The emptied plots are queued before the gains, so that no batch can hold the gains without them.
  SumSave::crt_plant.Set_data(std::move(plots));
  for (const Harvest& harvest : harvests) Battle_Tool::grant_item(harvest.material, harvest.amount);
  return harvests;
}

Sowing sow(int plot, const std::string& seed) {
  auto& plots = SumSave::crt_plant.user_plants;
  if (plot < 0 || plot >= count_of(plots)) return Sowing::no_plot;
  if (plant_on(plots[static_cast<std::size_t>(plot)])) return Sowing::occupied;
  if (!SumSave::db_plants_dic.find(seed)) return Sowing::no_seed_chosen;
  // The payment is the last test, so a refused sowing costs no seed and a paid one always goes
  // through.
  if (!pay({{seed, 1}})) return Sowing::no_seed;
  std::vector<Plot> sown = plots;
  sown[static_cast<std::size_t>(plot)] = {seed, SumSave::nowtime};
  SumSave::crt_plant.Set_data(std::move(sown));
  SumSave::crt_pass.progress(PassTask::crops_sown);
  tool_Categoryt::Base_Task(sowing_guide_task);
  return Sowing::sown;
}

Expansion expand() {
  const int plots = count_of(SumSave::crt_plant.user_plants);
  // Limit and price come from the number of plots at this moment, not from the offer the player
  // saw.
  if (plots >= plot_limit(world_level())) return Expansion::at_limit;
  if (!pay({{enum_name(currency_unit::灵气), plot_price(plots)}})) return Expansion::too_poor;
  std::vector<Plot> more = SumSave::crt_plant.user_plants;
  more.push_back({Plot::nothing, SumSave::nowtime});
  SumSave::crt_plant.Set_data(std::move(more));
  return Expansion::added;
}

}  // namespace yunxu::farm
