#pragma once

#include "platform/motion/rigid_body.h"
#include "rules/battle/battle_health.h"

namespace yunxu {

class BattleAttack;
namespace StateMachine {
class RolesManage;
}

/// What a role shows.
enum class Arrow_Type { idle = 0, move = 1, attack = 2 };

/// The attack clock: it counts down while the fighter stands in range, then dashes at the enemy, strikes
/// and comes back. It also places the hero's skill effects.
class AttackStateMachine : public Component {
 public:
  /// The clock counts this much a second.
  static constexpr float count_per_second = 90;
  /// The slowest clock that a fighter runs: a lower or negative `attack_speed` would never end its dash.
  static constexpr float min_attack_speed = 10;
  static constexpr float return_seconds = 0.5f;
  /// A fighter farther than this from where it took its enemy is put back there.
  static constexpr float max_wander = 800;

  /// Re-arms the clock on a new enemy.
  void Init(const Ref<BattleAttack>& fighter, const Ref<BattleHealth>& enemy);
  /// The role's state is to be set again in the next frame.
  void OnAnimEnd() { is_anim = true; }
  /// Places a skill's effect on the caster or the enemy.
  void Skill(const SkillPtr& skill);

  /// The clock's unit: the fighter's `attack_speed`, at least the slowest.
  float AttackSpeed = -1;
  float AttackSpeedCounter = 0;
  Arrow_Type arrowType = Arrow_Type::idle;
  bool is_anim = true;
  bool isAttacking = false;
  float dashDistance = 3;
  Vec2 startPosition;
  Vec2 initPosition;
  float distance = 0;
  Ref<BattleHealth> Target;

 protected:
  void on_attach() override;
  void on_enable() override { dashing = isAttacking = false; }
  void on_frame() override;

 private:
  Routine dash();
  bool in_range() const;

  Ref<BattleAttack> battle;
  Ref<StateMachine::RolesManage> role;
  bool dashing = false;
};

}  // namespace yunxu
