/*
 * Moves a fighter in battle and times its blows. Each frame picks idle or move by range and, in
 * range, counts AttackSpeedCounter down; once it runs out, the dash routine runs forward, calls
 * OnAuto for the blow and glides back. Skill separately places a skill's effect from the object
 * pool. Init must come first, since on_frame does nothing without battle.
 */
#include "rules/battle/attack_state_machine.h"

#include <algorithm>
#include <cmath>

#include "data/records/sum_save.h"
#include "frame/ui/object_pool_manager.h"
#include "platform/core/clock.h"
#include "rules/battle/battle_attack.h"
#include "rules/battle/roles_manage.h"
#include "rules/battle/skill_collision.h"

namespace yunxu {

YUNXU_COMPONENT(AttackStateMachine);

namespace {

/// The seconds that a dash takes at a clock's unit.
constexpr float dash_seconds_per_unit = 10;

}  // namespace

void AttackStateMachine::on_attach() {
  role = node().component<StateMachine::RolesManage>();
  Target = node().component<BattleHealth>();
}

void AttackStateMachine::Init(const Ref<BattleAttack>& fighter, const Ref<BattleHealth>& enemy) {
  battle = fighter;
  initPosition = node().position();
  // dash divides by AttackSpeed, so the floor must stay above 0. The counter starts full, so the
  // first blow waits a whole count.
  AttackSpeed = AttackSpeedCounter =
      std::max(min_attack_speed, static_cast<float>(fighter->Data().attack_speed));
  Target = enemy;
}

bool AttackStateMachine::in_range() const { return role && role->isAttackDistance(); }

void AttackStateMachine::on_frame() {
  if (!battle) return;
  arrowType = in_range() ? Arrow_Type::idle : Arrow_Type::move;
  is_anim = true;
  if (is_anim) {
    role->Animator_State(arrowType);
    is_anim = false;
  }
  // The count runs only in range and while monsters remain; otherwise the counter keeps its value.
  if (arrowType == Arrow_Type::idle && !SumSave::battleMonsterHealths.empty()) {
    AttackSpeedCounter -= count_per_second * frame_seconds;
    if (AttackSpeedCounter > 0) {
      role->Animator_State(Arrow_Type::idle);
      isAttacking = false;
    } else if (!dashing) {
      // Kept for the way back. The dashing flag stops a second dash from starting while the
      // counter is still at or below 0.
      startPosition = node().position();
      role->Animator_State(Arrow_Type::attack);
      start_routine(dash());
    }
  }
  const Vec2 offset = node().position() - initPosition;
  distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
  if (distance > max_wander) node().set_position(initPosition);
}

Routine AttackStateMachine::dash() {
  dashing = isAttacking = true;
  const bool hero = static_cast<bool>(node().component<player_battle_attck>());
  // A higher AttackSpeed shortens the dash: 20 gives 10 / 20 = 0.5 seconds.
  const float D = dash_seconds_per_unit / AttackSpeed;
  const double start = Clock::elapsed();
  while (Clock::elapsed() - start < D) {
    const float t = std::clamp(static_cast<float>(Clock::elapsed() - start) / D, 0.f, 1.f);
    Vec2 position = node().position();
    position.x += dashDistance * t;
    position.x += hero ? AttackSpeed * frame_seconds : -AttackSpeed * frame_seconds * 0.8f;
    node().set_position(position);
    co_await next_frame();
  }
  if (battle) battle->OnAuto();
  // Refilled at the blow, so the next count can already run during the way back.
  AttackSpeedCounter = AttackSpeed;
  const double back = Clock::elapsed();
  while (Clock::elapsed() - back < return_seconds) {
    const float fraction = std::clamp(static_cast<float>(Clock::elapsed() - back) / return_seconds, 0.f, 1.f);
    const Vec2 here = node().position();
    node().set_position(here + (startPosition - here) * fraction);
    co_await next_frame();
  }
  // The loop ends by time and its last step may stop short, so the exact start is set here.
  node().set_position(startPosition);
  dashing = isAttacking = false;
}

void AttackStateMachine::Skill(const SkillPtr& skill) {
  if (!skill) return;
  const Prefab prefab = skill_effect_prefab(*skill);
  // A situ skill appears at the target if there is one; otherwise the effect appears at the
  // fighter itself.
  const Node anchor = skill->skill_state == to_int(skill_pos_type::situ) && Target ? Target->node() : node();
  const Node effect =
      ObjectPoolManager::GetObjectFormPool(effect_pool_name(*skill), prefab, anchor, anchor.position());
  if (const auto collision = effect.component<Skill_Collision>())
    collision->Init(skill, battle, Target, static_cast<skill_pos_type>(skill->skill_state));
}

}  // namespace yunxu
