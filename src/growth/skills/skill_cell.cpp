/*
 * Creates skill cells and sets their selected and equipped marks as named node properties,
 * tolerating a null cell throughout.
 */
#include "growth/skills/skill_cell.h"

#include "rules/rules/prefabs.h"

namespace yunxu {
Ref<skill_offect_item> add_skill_cell(const Node& parent, const SkillPtr& skill) {
  const auto cell = Battle_Tool::Find_Prefabs("skill_offect_item").instantiate<skill_offect_item>(parent);
  // A failed cell is returned as null, and callers test for it before attaching a click.
  if (!cell) return cell;
  cell->Data(skill);
  show_skill_slot(cell);
  return cell;
}

void select_skill_cell(const Ref<skill_offect_item>& cell, bool selected) {
  if (cell) cell->node().set("selected", selected);
}

void show_skill_slot(const Ref<skill_offect_item>& cell) {
  // A cell without a skill counts as unequipped, just like slot 0.
  if (cell) cell->node().set("equipped", cell->Data() && cell->Data()->slot() != 0);
}

}  // namespace yunxu
