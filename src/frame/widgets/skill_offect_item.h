#pragma once

#include "data/records/skill.h"
#include "frame/ui/base_mono.h"

namespace yunxu {

/// A skill's icon with its name and its cooldown. Its screen wires the tap.
class skill_offect_item : public Base_Mono {
 public:
  /// The step of the countdown, in seconds.
  static constexpr float countdown_step = 0.1f;

  const SkillPtr& Data() const { return data; }
  /// Shows the skill's icon and name.
  void Data(SkillPtr skill);
  /// Shows the name with the level, after an upgrade.
  void Refresh();
  /// Starts the skill's cooldown from its full length, ending a countdown that still runs.
  void Battle();
  /// Whether the skill is off cooldown.
  bool IsState() const { return !data || data->battle_CD <= 0; }

  SkillPtr data;

 protected:
  void on_attach() override;

 private:
  Routine count_down();
  void show_icon();

  Text info;
  Text WaitTime;
  Image item_icon;
  TaskId countdown = 0;
};

}  // namespace yunxu
