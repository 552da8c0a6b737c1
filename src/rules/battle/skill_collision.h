#pragma once

#include "platform/motion/rigid_body.h"
#include "rules/battle/battle_health.h"

namespace yunxu {

class BattleAttack;

/// Where a skill's effect plays, from the skill's `skill_state`.
YUNXU_ENUM(skill_pos_type, move = 1, situ, oneself)

/// The template of a skill's effect: its own when the art has one, else the effect of its placement and
/// element.
Prefab skill_effect_prefab(const base_skill_vo& skill);
/// The pool that keeps a skill's effects.
std::string effect_pool_name(const base_skill_vo& skill);

/// A pooled skill effect: it flies to the enemy, plays at the enemy or plays on the caster, and then applies
/// the skill through its caster.
class Skill_Collision : public Component {
 public:
  /// Starts one effect.
  void Init(const SkillPtr& skill, const Ref<BattleAttack>& caster, const Ref<BattleHealth>& enemy,
            skill_pos_type placement);

  void SetSkillTarget(const Ref<BattleHealth>& enemy, const SkillPtr& cast) {
    TatgetPosition = enemy;
    skill = cast;
  }

  float MoveSpeed = 10;
  bool isExplosion = false;

 protected:
  void on_attach() override;
  void on_frame() override;
  void on_disable() override { PushObjectToPool(); }
  void on_trigger_enter(const Node& other) override;

 private:
  Routine on_caster();
  Routine at_enemy();
  void PushObjectToPool();
  /// Applies the skill through the caster.
  void land();

  Ref<RigidBody> rb;
  Node Axle;
  SkillPtr skill;
  Ref<BattleAttack> attack;
  Ref<BattleHealth> TatgetPosition;
  skill_pos_type SkillPosType = skill_pos_type::move;
  bool is_collider = false;
  bool isPushObjectToPool = false;
};

}  // namespace yunxu
