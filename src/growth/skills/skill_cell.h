#pragma once

#include "data/records/skill.h"
#include "frame/widgets/skill_offect_item.h"

namespace yunxu {

/// Places the skill's icon in a list or a loadout row, which gives it its size. Its screen wires the tap.
Ref<skill_offect_item> add_skill_cell(const Node& parent, const SkillPtr& skill);

/// Marks the cell the selected one, or not.
void select_skill_cell(const Ref<skill_offect_item>& cell, bool selected);

/// Marks whether the cell's skill holds a slot.
void show_skill_slot(const Ref<skill_offect_item>& cell);

}  // namespace yunxu
