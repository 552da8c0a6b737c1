#pragma once

#include "data/records/skill.h"
#include "frame/ui/panel_base.h"

namespace yunxu {

/// Allots part of the hero's internal force to a battle skill, which spends it on each cast for more damage.
class allocation_skill_damage : public Panel_Base {
 public:
  void Initialize() override;
  void Show(SkillPtr skill);
  void OnSliderChange(double value);
  void Confirm();

  SkillPtr user_skill;

 private:
  Text info;
  Slider slider;
};

}  // namespace yunxu
