#pragma once

#include "frame/widgets/halo_ring.h"

#include <memory>

#include "data/records/hero.h"
#include "platform/motion/rigid_body.h"
#include "rules/battle/attack_state_machine.h"

namespace yunxu::StateMachine {

class RolesManage;

/// One state of a role: idle, moving or attacking.
class RoleState {
 public:
  explicit RoleState(RolesManage& role, std::string name) : owner(role), animBoolName(std::move(name)) {}
  virtual ~RoleState() = default;
  virtual void Enter() {}
  virtual void Update() {}
  virtual void Exit() {}

  RolesManage& owner;
  std::string animBoolName;
};

/// Walks a fighter towards its enemy by impulses, stops it in range and keeps its state. The hero's role also
/// shows its class's figure and its five halos.
class RolesManage : public Component {
 public:
  /// Stores the fighter and its enemy; the hero also takes its range.
  virtual void Init(const Ref<BattleAttack>& fighter, const Ref<BattleHealth>& enemy);
  /// Switches the state: idle, move or attack. The current state exits and the new one enters, also when it
  /// is the same.
  void Animator_State(Arrow_Type type);
  /// Whether the enemy is within range; a fighter in range stops.
  bool isAttackDistance();
  /// Pushes the fighter towards a point, and turns it to its enemy.
  void TargetMove(Vec2 point);
  void Flip() { FlipControl(!facingLeft); }
  void FlipControl(bool left) {
    facingLeft = left;
    node().set("facingLeft", facingLeft);
  }
  /// Turns the fighter to a point.
  void face(Vec2 point);

  Vec2 TargetPosition;
  Vec2 BackstabPosition;
  float AttackDistance = 500;
  float BehindDistance = 100;
  float MoveSpeed = 1;
  bool facingLeft = true;
  Ref<BattleAttack> BattleAttack_;
  Ref<BattleHealth> TatgetObg;
  Ref<RigidBody> rb;

 protected:
  void on_attach() override;
  void on_start() override;
  void on_frame() override;
  virtual void make_states() = 0;
  virtual void every_frame() {}

  std::unique_ptr<RoleState> idleState, moveState, attackState;
  RoleState* currentState = nullptr;

 private:
  /// Keeps the fighter within the field, whatever its range.
  void keep_on_field();
};

/// The hero's role.
class Player : public RolesManage {
 public:
  void Init(const Ref<BattleAttack>& fighter, const Ref<BattleHealth>& enemy) override;

 protected:
  void make_states() override;
  void every_frame() override;

 private:
  std::string animName;
  HaloRing halos;
};

/// A monster's role.
class Monster : public RolesManage {
 protected:
  void make_states() override;
};

}  // namespace yunxu::StateMachine
