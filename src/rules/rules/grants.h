// What every feature gives the player goes through these: currencies, experience, items and reward strings.
#pragma once

#include "data/records/wallet.h"
#include "rules/rules/reward_string.h"

namespace yunxu {

/// How a currency or experience grant is counted.
namespace GrantState {
/// The amount as it stands.
inline constexpr int plain = 1;
/// With the hero's bonus of the currency; 灵气 held to the small world's ceiling.
inline constexpr int with_bonus = 2;
}  // namespace GrantState

namespace Battle_Tool {

/// Adds an amount of a currency to the wallet. In state 2, 灵珠, 历练 and 试炼积分 take the hero's bonus
/// (106, 103, 525), and 灵气 stops at the small world's ceiling while the world is open.
void Obtain_Unit(currency_unit unit, int64_t value, int state);
/// Adds hero experience and queues the hero row. In state 1 it takes the experience bonus and is counted in
/// the battle statistics.
void Obtain_Exp(int64_t exp, int state);
/// Applies the gain parked in Obtain_Int under a key to the material bag, and queues the possessions row.
void Obtain_Resources(int key);
/// An item grant: parks the gain and applies it.
void grant_item(const std::string& name, int count);
/// Applies a reward string `num` times over. "0", and a text of another form or type, grant nothing; a text
/// of another form is logged.
void Obtain_result(std::string_view result, int num);
void Obtain_result(const RewardString& reward, int num);

}  // namespace Battle_Tool
}  // namespace yunxu
