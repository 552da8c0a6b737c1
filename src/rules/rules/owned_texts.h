// The owned-item and owned-skill texts: reading them into records, and making new ones.
#pragma once

#include "data/records/item.h"
#include "data/records/skill.h"

namespace yunxu {
namespace Battle_Tool {

/// The fields of an owned-item text joined by single spaces.
std::string Equip_User_Value(const Texts& infos);

}  // namespace Battle_Tool

namespace tool_Categoryt {

/// The item of an owned-item text: a copy of its row carrying the text. A text of fewer than two fields, or
/// one that names no row of the item table, gives an empty record without a text.
ItemPtr Read_Bag(const std::string& user_value);
/// The skill of an owned-skill text; an empty record when the text names no row of the skill table.
SkillPtr Read_skill(const std::string& user_value);
/// A new owned skill at level 1 (for a task) or at its highest level, not on the bar. Counts guide task
/// 1003. Null, and logged, when the skill table has no such skill.
SkillPtr crate_skill(const std::string& skill_name, bool task);

}  // namespace tool_Categoryt
}  // namespace yunxu
