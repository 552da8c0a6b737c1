#include "rules/battle/pight_show_skill.h"

#include "data/records/sum_save.h"
#include "rules/rules/prefabs.h"

namespace yunxu {

YUNXU_COMPONENT(pight_show_skill);

void pight_show_skill::on_attach() {
  crt_attack_skill = Find("attack_skill");
  crt_special_skill = Find("special_skill");
}

std::vector<Ref<skill_offect_item>> pight_show_skill::Init() {
  // The old icons go at the end of the frame; until then they must not count as children.
  for (const Node& row : {crt_attack_skill, crt_special_skill}) {
    for (const Node& icon : row.children()) {
      icon.set_active(false);
      icon.destroy();
    }
  }
  const Prefab& prefab = Battle_Tool::Find_Prefabs("skill_offect_item");
  std::vector<Ref<skill_offect_item>> battle;
  const auto place = [&](const Node& row, int kind, int slots, bool returned) {
    for (int slot = 1; slot <= slots; ++slot) {
      for (const SkillPtr& skill : SumSave::crt_skills) {
        if (!skill || skill->slot() != slot || skill->skill_type != kind) continue;
        const auto icon = prefab.instantiate<skill_offect_item>(row);
        if (!icon) continue;
        icon->Data(skill);
        if (returned) battle.push_back(icon);
      }
    }
  };
  place(crt_attack_skill, to_int(skill_btn_list::战斗), attack_slots, true);
  place(crt_special_skill, to_int(skill_btn_list::秘笈), special_slots, false);
  // Made slot by slot, the list is in slot order already, and equal slots keep the skills' order.
  return battle;
}

}  // namespace yunxu
