/*
 * Works out ripeness from the stored sowing time on each call, so no timer is kept.
 */
#include "rules/rules/farm_plots.h"

#include "data/records/sum_save.h"
#include "rules/rules/elapsed_time.h"

namespace yunxu::farm {

const user_plant_vo* plant_on(const Plot& plot) {
  return plot.empty() ? nullptr : SumSave::db_plants_dic.value_or(plot.name, nullptr);
}

int64_t seconds_left(const Plot& plot, const user_plant_vo& plant) {
  return plant.plantTime - Battle_Tool::SettlementTransport(plot.time, Elapsed::seconds);
}

// With a plantTime of 60, a plot is unripe at 60 seconds and ripe at 61.
bool ripe(const Plot& plot) {
  const user_plant_vo* plant = plant_on(plot);
  return plant && seconds_left(plot, *plant) < 0;
}

}  // namespace yunxu::farm
