#pragma once

#include "frame/ui/btn_item.h"
#include "frame/ui/panel_base.h"
#include "growth/skills/skill_cell.h"

namespace yunxu {

/// The loadout: four battle slots and two secret-manual slots, into which the skill chosen on the skill
/// screen goes, or with whose skill it swaps.
class offect_up_skill : public Panel_Base {
 public:
  void Initialize() override;
  /// Rebuilds both rows.
  void Init();
  void Show(SkillPtr skill);

  void On_AttackClick(int slot);
  void On_SpecialClick(int slot);
  /// Swaps with the skill in an occupied slot of a row.
  void On_Click(const SkillPtr& occupant, skill_btn_list row);
  void bring_skill(int slot);

  SkillPtr user_skill;

 private:
  void make_row(const Node& row, skill_btn_list kind, int slots, std::string_view label);
  bool fits(skill_btn_list row) const;

  Node crt_attack_skill, crt_special_skill;
};

}  // namespace yunxu
