// The flags of the timed states, and the chances of the hero's bonuses.
#pragma once

#include "data/records/attributes.h"
#include "data/records/buffs.h"

namespace yunxu::Tool_State {

/// Drops the timed buffs that have run out (in memory only), then raises each state's flag while a buff of
/// its kind remains and lowers it otherwise.
void self_inspection();
/// Runs the check, then answers the state's flag.
bool IsState(State_List state);
/// Raises one flag at once, before the next check.
void activation_State(State_List state);

/// The hero's bonus of a code when it is above 0, else 0.
int Value_playerprobabilit(enum_skill_attribute_list code);
/// True with the chance of the hero's bonus of a code, in percent. A bonus of 0 or less draws nothing.
bool Is_playerprobabilit(enum_skill_attribute_list code);

}  // namespace yunxu::Tool_State
