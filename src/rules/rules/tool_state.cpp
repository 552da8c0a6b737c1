/*
 * Answers whether a timed state is on and whether a chance from the hero's bonuses hits. The flags
 * are derived from the buff record and rebuilt at each check, so a flag raised by hand lasts only
 * until the next one.
 */
#include "rules/rules/tool_state.h"

#include "data/records/sum_save.h"
#include "platform/core/random.h"
#include "rules/rules/hero_bonus.h"
#include "rules/rules/timed_buffs.h"

namespace yunxu::Tool_State {
namespace {

/// Empty until the first check.
OrderedMap<State_List, bool> state_list;

}  // namespace

void self_inspection() {
  for (const State_List state : enum_values<State_List>()) state_list.add(state, false);
  // Expired buffs must go before the flags are set, since the test below looks only at the kind.
  SumSave::crt_player_buff.player_Buffs.erase_if(
      [](const auto& entry) { return !Battle_Tool::buff_running(entry.second); });
  for (auto& [state, raised] : state_list) {
    raised = std::ranges::any_of(SumSave::crt_player_buff.player_Buffs,
                                 [state = state](const auto& entry) { return entry.second.kind == state; });
  }
}

bool IsState(State_List state) {
  self_inspection();
  return state_list.value_or(state, false);
}

void activation_State(State_List state) { state_list[state] = true; }

int Value_playerprobabilit(enum_skill_attribute_list code) { return std::max(0, hero_bonus(code)); }

bool Is_playerprobabilit(enum_skill_attribute_list code) {
  constexpr int percent = 100;
  const int chance = hero_bonus(code);
  // A bonus of 25 hits on draws 0 to 24; 100 or more always hits.
  return chance > 0 && Random::range(0, percent) < chance;
}

}  // namespace yunxu::Tool_State
