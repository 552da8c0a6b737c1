#pragma once

#include "data/records/skill.h"
#include "frame/ui/base_mono.h"

namespace yunxu {

/// A skill in a list: its icon and name. Its screen wires the tap.
class skill_cell : public Base_Mono {
 public:
  /// Shows the skill's icon and name.
  void Data(SkillPtr skill);
  const SkillPtr& Data() const { return data; }
  /// Shows the icon and the name with the level.
  void Refresh();
  void Selected(bool selected) { node().set("selected", selected); }

 private:
  void show_icon();

  SkillPtr data;
};

/// A skill's icon: battle skills have their own pictures.
Sprite skill_icon(const base_skill_vo& skill);

}  // namespace yunxu
