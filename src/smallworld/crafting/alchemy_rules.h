// The numbers of one alchemy: how many tries the 天麻 buys, and how strong a pill the points make.
#pragma once

#include <optional>
#include <string>

#include "data/records/alchemy.h"

namespace yunxu::alchemy_rules {

/// A game of at least this many points teaches the formula of its pill.
inline constexpr int formula_points = 5;
/// The strongest pill, in per cent of its range.
inline constexpr int best_level = 100;

/// Tries of the timing game for the 天麻 infused out of the most the herbs admit: 1 without any, 10 with all.
int tries_for(float tianma, float maximum);
/// The pill's strength in per cent of its range: ten for each point, a formula's level counting as points.
int pill_level(int points);
/// The effect of a pill of that strength, from the "low high" text of its herb; none for a text of another
/// form.
std::optional<int> pill_amount(const std::string& pill_effect, int level);
/// The level of the formula that a pill of that strength teaches.
inline int formula_level(int level) { return level / 10; }

/// The formula's line in the list of formulas: "7级天麻丸丹方".
std::string formula_option(const SeedEntry& formula);
/// The slider's label: "可注灵天麻 3（Max:10)".
std::string slider_label(float value, float maximum);

/// The herb's row of the seed table, the first row that yields a pill, the first that a formula belongs to.
const db_seed_vo* seed_of_herb(const std::string& herb);
const db_seed_vo* seed_of_pill(const std::string& pill);
const db_seed_vo* seed_of_formula(const std::string& formula);

}  // namespace yunxu::alchemy_rules
