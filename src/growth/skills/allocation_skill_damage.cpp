/*
 * Sets with a slider how much internal force a skill is given. Show takes the skill and resets the
 * slider, OnSliderChange mirrors the value in the text, and Confirm stores the amount, saves,
 * hides the panel and hands the skill back to the skill screen.
 */
#include "growth/skills/allocation_skill_damage.h"

#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "growth/skills/skill_rules.h"
#include "rules/rules/guide_counter.h"

namespace yunxu {
namespace {

constexpr int allot_task = 1005;
/// The skill screen, which takes the skill back by "acceptdata".
constexpr int levels_to_screen = 2;

}  // namespace

YUNXU_COMPONENT(allocation_skill_damage);

void allocation_skill_damage::Initialize() {
  info = Find<Text>("base_info");
  slider = Find<Slider>("Slider");
  slider.on_change(this, [this](double value) { OnSliderChange(value); });
  on_click(Find("confirm_btn"), [this] { Confirm(); });
}

void allocation_skill_damage::Show(SkillPtr skill) {
  Base_Mono::Show();
  user_skill = std::move(skill);
  if (!user_skill) return;
  info.set_text("分配内力给技能" + user_skill->skillname);
  // Read before the range and value are reset. A slider already at 0 leaves the prompt standing;
  // one that had moved gets its text rewritten for 0.
  const bool moved = slider.value() != 0;
  slider.set_maximum(SumSave::crt_MaxHero.internalforceMP);
  slider.set_value(0);
  if (moved) OnSliderChange(0);
}

void allocation_skill_damage::OnSliderChange(double value) {
  if (!user_skill) return;
  info.set_text(Show_Color::Red(user_skill->skillname) + " 分配内力 " + Show_Color::Grey(to_text(value)));
}

void allocation_skill_damage::Confirm() {
  if (!user_skill) return;
  // Fractions are cut off, so 12.9 allots 12.
  user_skill->set_internal_force(truncate<int>(slider.value()));
  save_skills();
  tool_Categoryt::Base_Task(allot_task);
  Hide();
  // This node sits at bg_main/allocation_skill_damage, so two levels up is the skill screen's own
  // node.
  node().call_ancestor(levels_to_screen, "acceptdata", user_skill);
}

}  // namespace yunxu
