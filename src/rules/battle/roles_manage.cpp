/*
 * Moves a fighter across the field with a small state machine. Each frame refreshes the target
 * points from the enemy, lets the subclass act, updates the current state and last holds the
 * fighter inside the field. The frame does nothing until Init has given an enemy. The moving state
 * pushes its role through TargetMove, and isAttackDistance both reports the range and halts the
 * body.
 */
#include "rules/battle/roles_manage.h"

#include <cmath>

#include "data/records/sum_save.h"
#include "frame/widgets/halo_ring.h"
#include "rules/battle/battle_attack.h"

namespace yunxu::StateMachine {

YUNXU_COMPONENT(Player);
YUNXU_COMPONENT(Monster);

namespace {

/// How far from the field's edge a fighter's centre stays.
constexpr float field_margin = 70;
/// The shortest reach: a fighter stops this near its enemy however short its range, so that the two figures
/// and their bars stand side by side rather than over each other.
constexpr float min_reach = 210;
/// The field is the stage two levels above a fighter.
constexpr int levels_to_field = 2;

class Idle : public RoleState {
 public:
  Idle(RolesManage& role, bool faces) : RoleState(role, "Idle"), faces_(faces) {}
  void Enter() override {
    if (faces_) owner.face(owner.TargetPosition);
    if (owner.rb) owner.rb->set_velocity({});
  }

 private:
  bool faces_;
};

class Move : public RoleState {
 public:
  Move(RolesManage& role, bool faces) : RoleState(role, "Move"), faces_(faces) {}
  void Enter() override {
    if (faces_) owner.face(owner.TargetPosition);
  }
  void Update() override { owner.TargetMove(owner.TargetPosition); }

 private:
  bool faces_;
};

class Attack : public RoleState {
 public:
  Attack(RolesManage& role, bool faces) : RoleState(role, "Attack"), faces_(faces) {}
  void Enter() override {
    if (faces_) owner.face(owner.TargetPosition);
  }

 private:
  bool faces_;
};

// A length near zero gives the zero vector instead of a division by zero, so a fighter standing on
// its target gets no push. {3, 4} becomes {0.6, 0.8}.
Vec2 unit(Vec2 offset) {
  const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
  return length < 0.00001f ? Vec2{} : offset * (1 / length);
}

}  // namespace

void RolesManage::on_attach() {
  rb = node().component<RigidBody>();
  // Both points start at the fighter's own place, so that turning to them before an enemy is known
  // gives no direction and keeps the facing.
  TargetPosition = BackstabPosition = node().position();
  if (const double speed = node().number("moveImpulse"); speed > 0) MoveSpeed = static_cast<float>(speed);
  make_states();
}

void RolesManage::on_start() { Animator_State(Arrow_Type::idle); }

// A range of 150 becomes 210 and one of 400 stays. A null fighter, or a range of zero or less,
// keeps the present AttackDistance.
void RolesManage::Init(const Ref<BattleAttack>& fighter, const Ref<BattleHealth>& enemy) {
  BattleAttack_ = fighter;
  TatgetObg = enemy;
  if (fighter && fighter->Data().attack_distance > 0)
    AttackDistance = std::max(min_reach, static_cast<float>(fighter->Data().attack_distance));
}

// The hero's range comes from crt_MaxHero and replaces what the base call set, so the base call
// has to run first.
void Player::Init(const Ref<BattleAttack>& fighter, const Ref<BattleHealth>& enemy) {
  RolesManage::Init(fighter, enemy);
  AttackDistance = std::max(min_reach, static_cast<float>(SumSave::crt_MaxHero.attack_distance));
}

void RolesManage::Animator_State(Arrow_Type type) {
  RoleState* next = type == Arrow_Type::idle     ? idleState.get()
                    : type == Arrow_Type::move   ? moveState.get()
                    : type == Arrow_Type::attack ? attackState.get()
                                                 : nullptr;
  if (!next) return;
  if (currentState) currentState->Exit();
  currentState = next;
  currentState->Enter();
  node().set("pose", currentState->animBoolName);
}

// An enemy exactly at AttackDistance counts as in range. The velocity is cleared because the
// impulses of TargetMove would otherwise carry the fighter on.
bool RolesManage::isAttackDistance() {
  if (!TatgetObg) return false;
  const Vec2 offset = TatgetObg->node().position() - node().position();
  if (AttackDistance < std::sqrt(offset.x * offset.x + offset.y * offset.y)) return false;
  if (rb) rb->set_velocity({});
  return true;
}

void RolesManage::face(Vec2 point) {
  const Vec2 direction = unit(point - node().position());
  if (direction.x > 0 && facingLeft) facingLeft = false;
  if (direction.x < 0 && !facingLeft) facingLeft = true;
  node().set("facingLeft", facingLeft);
}

void RolesManage::TargetMove(Vec2 point) {
  if (rb) rb->add_impulse(unit(point - node().position()) * MoveSpeed);
  if (TatgetObg) face(TatgetObg->node().position());
}

// Only x is held: a field 1000 wide gives a half of 430, so an x of 500 goes back to 430 and the
// push against the edge is dropped. A missing field, or one at most 140 wide, sets no limit.
void RolesManage::keep_on_field() {
  const Node field = node().ancestor(levels_to_field);
  const float half = field ? field.size().x / 2 - field_margin : 0;
  if (half <= 0) return;
  Vec2 position = node().position();
  if (std::abs(position.x) <= half) return;
  position.x = std::clamp(position.x, -half, half);
  node().set_position(position);
  if (rb) rb->set_velocity({});
}

void RolesManage::on_frame() {
  if (!TatgetObg) return;
  const Vec2 own = node().position();
  const Vec2 enemy = TatgetObg->node().position();
  // Keeping the fighter's own y makes it walk level. This must precede the state's update, which
  // moves towards the point.
  TargetPosition = {enemy.x, own.y};
  BackstabPosition = {enemy.x - BehindDistance, own.y};
  every_frame();
  if (currentState) currentState->Update();
  keep_on_field();
}

void Player::make_states() {
  idleState = std::make_unique<Idle>(*this, true);
  moveState = std::make_unique<Move>(*this, true);
  attackState = std::make_unique<Attack>(*this, true);
}

void Player::every_frame() {
  const Hero_VO& hero = SumSave::crt_hero;
  const Node appearance = node().find("Appearance");
  // Without an Appearance node animName stays unchanged, so the figure is tried again next frame.
  // Child 0 outlives the change.
  if (animName != hero.hero_pos && appearance) {
    for (int i = appearance.child_count() - 1; i >= 1; --i) appearance.child(i).destroy();
    Prefab("Prefabs/Skins/skin_" + hero.hero_pos).instantiate(appearance);
    animName = hero.hero_pos;
  }
  if (!halos.drawn(hero.tianming_Platform)) {
    halos = HaloRing(node().find("Appearance/tianming_Platform"));
    halos.draw(hero.tianming_Platform);
  }
}

void Monster::make_states() {
  // Monsters do not turn on entering a state, but TargetMove still turns them to the enemy while
  // they walk.
  idleState = std::make_unique<Idle>(*this, false);
  moveState = std::make_unique<Move>(*this, false);
  attackState = std::make_unique<Attack>(*this, false);
}

}  // namespace yunxu::StateMachine
