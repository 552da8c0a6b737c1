/*
 * Works out the tries, the pill's strength and its effect from plain numbers, builds two labels,
 * and looks up rows of `SumSave::db_seeds`, changing no state.
 */
#include "smallworld/crafting/alchemy_rules.h"

#include <algorithm>

#include "data/records/sum_save.h"

namespace yunxu::alchemy_rules {

// The 1 added to the maximum keeps the divisor above zero when the maximum is 0. For 3 of 10: 30 /
// 11 is cut to 2, plus 1 makes 3 tries.
int tries_for(float tianma, float maximum) { return truncate<int>(tianma * 10.f / (maximum + 1.f)) + 1; }

int pill_level(int points) { return std::clamp(saturating_mul(points, 10), 0, best_level); }

std::optional<int> pill_amount(const std::string& pill_effect, int level) {
  const Texts bounds = split(pill_effect, ' ');
  if (bounds.size() < 2) return std::nullopt;
  const auto low = try_parse<int>(bounds[0]);
  const auto high = try_parse<int>(bounds[1]);
  if (!low || !high) return std::nullopt;
  // The product is formed in 64 bits so that wide bounds cannot overflow. "100 200" at level 30
  // gives 100 + 30 * 100 / 100 = 130.
  const int64_t amount = int64_t{*low} + int64_t{level} * (int64_t{*high} - *low) / best_level;
  return saturate<int>(amount);
}

std::string formula_option(const SeedEntry& formula) {
  return (formula.values.empty() ? "" : formula.values[0]) + "级" + formula.name;
}

std::string slider_label(float value, float maximum) {
  return "可注灵天麻 " + to_text(value) + "（Max:" + to_text(maximum) + ")";
}

const db_seed_vo* seed_of_herb(const std::string& herb) {
  return ArrayHelper::FindBy(SumSave::db_seeds, &db_seed_vo::seed_name, herb);
}

const db_seed_vo* seed_of_pill(const std::string& pill) {
  return ArrayHelper::FindBy(SumSave::db_seeds, &db_seed_vo::pill, pill);
}

const db_seed_vo* seed_of_formula(const std::string& formula) {
  return ArrayHelper::FindBy(SumSave::db_seeds, &db_seed_vo::seed_formula, formula);
}

}  // namespace yunxu::alchemy_rules
