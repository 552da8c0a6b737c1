// What the role panel writes: the running buffs and the growth bonuses, and the hero's name as typed.
#pragma once

#include "data/records/buffs.h"

namespace yunxu {

/// The name as typed, without the characters a name may not hold: Chinese characters, letters and digits of
/// any script and '_' stay.
std::string filter_name(std::string_view typed);

/// The running pills and cards with their remaining time, their summed bonuses, and the hero's growth
/// bonuses from `bufflist`.
std::string buff_summary(const OrderedMap<std::string, TimedBuff>& buffs, const std::vector<int>& bufflist);

/// The hero may be renamed while it has not been, and while it bears the default name.
bool may_rename();

inline constexpr std::string_view default_hero_name = "无名新星";

}  // namespace yunxu
