/*
 * Draws a row of battle slots and a row of manual slots and puts the skill given to Show into the
 * one clicked. make_row gives a taken slot the cell of its skill, which leads to a swap, and a
 * free slot a numbered button, which leads to a plain placement. Each successful change is saved
 * through bring_skill and followed by Init, which rebuilds both rows from the owned skills.
 */
#include "growth/skills/offect_up_skill.h"

#include "data/records/sum_save.h"
#include "frame/ui/alert_dec.h"
#include "frame/widgets/halo_ring.h"
#include "growth/skills/skill_rules.h"
#include "rules/rules/prefabs.h"

namespace yunxu {
namespace {

constexpr int battle_slots = 4;
constexpr int manual_slots = 2;

}  // namespace

YUNXU_COMPONENT(offect_up_skill);

void offect_up_skill::Initialize() {
  crt_attack_skill = Find("attack_skill");
  crt_special_skill = Find("special_skill");
}

void offect_up_skill::Show(SkillPtr skill) {
  Base_Mono::Show();
  // The click handlers made here read user_skill when they run, so they see the skill stored on
  // the next line.
  Init();
  user_skill = std::move(skill);
}

void offect_up_skill::Init() {
  make_row(crt_attack_skill, skill_btn_list::战斗, battle_slots, "战斗位");
  make_row(crt_special_skill, skill_btn_list::秘笈, manual_slots, "秘笈位");
}

void offect_up_skill::make_row(const Node& row, skill_btn_list kind, int slots, std::string_view label) {
  row.destroy_children();
  const Skills owned = owned_of_kind(kind);
  // Slots count from 1, because a skill with slot 0 is not equipped.
  for (int slot = 1; slot <= slots; ++slot) {
    bool occupied = false;
    for (const SkillPtr& skill : owned) {
      if (skill->slot() != slot) continue;
      // Set before the cell is made, so a cell that fails does not turn a taken slot into a free
      // one. The search goes on after a match, giving a cell to each skill that claims the slot.
      occupied = true;
      const auto cell = add_skill_cell(row, skill);
      if (!cell) continue;
      on_click(cell->node(), [this, skill, kind] { On_Click(skill, kind); });
    }
    if (occupied) continue;
    const auto button = Battle_Tool::Find_Prefabs("btn_item").instantiate<btn_item>(row);
    if (!button) continue;
    button->Show(slot, fmt::format("{}{}", slot, label));
    on_click(button->node(), [this, slot, kind] {
      kind == skill_btn_list::战斗 ? On_AttackClick(slot) : On_SpecialClick(slot);
    });
  }
}

// Reads user_skill without a test, so callers check it first. The refusal is announced here, and
// callers simply return.
bool offect_up_skill::fits(skill_btn_list row) const {
  if (user_skill->skill_type == to_int(row)) return true;
  Alert_Dec::Show(row == skill_btn_list::战斗 ? "该技能只能装载战斗技能" : "该技能只能装载秘笈");
  return false;
}

void offect_up_skill::On_AttackClick(int slot) {
  if (!user_skill || !fits(skill_btn_list::战斗)) return;
  bring_skill(slot);
  Alert_Dec::Show("装载技能成功");
  Init();
}

void offect_up_skill::On_SpecialClick(int slot) {
  if (!user_skill || !fits(skill_btn_list::秘笈)) return;
  bring_skill(slot);
  Alert_Dec::Show("装载技能成功");
  Init();
}

void offect_up_skill::On_Click(const SkillPtr& occupant, skill_btn_list row) {
  if (!user_skill || !fits(row)) return;
  // Kept before the occupant is moved. If the chosen skill is in slot 1 and the occupant in 2,
  // they trade places; if the chosen skill has slot 0, the occupant ends up unequipped.
  const int slot = occupant->slot();
  occupant->set_slot(user_skill->slot());
  bring_skill(slot);
  Alert_Dec::Show("技能切换成功");
  Init();
}

void offect_up_skill::bring_skill(int slot) {
  // On_Click has already moved the occupant by now, so the save below comes after both slots are
  // set.
  user_skill->set_slot(slot);
  save_skills();
}

}  // namespace yunxu
