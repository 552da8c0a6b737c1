/*
 * Runs the effect of one cast from Init until it returns to its pool. A moving effect is steered
 * by on_frame and lands on contact, one on the caster lands at once and then lingers, and one at
 * the enemy plays first and lands afterwards. Each path ends in PushObjectToPool, which on_frame
 * also calls when the enemy is gone or dead, unless the effect sits on its caster.
 */
#include "rules/battle/skill_collision.h"

#include <cmath>
#include <numbers>

#include "frame/audio/audio_manager.h"
#include "frame/ui/object_pool_manager.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/motion/animator.h"
#include "rules/battle/battle_attack.h"
#include "rules/battle/damage_text_manager.h"

namespace yunxu {

YUNXU_COMPONENT(Skill_Collision);

namespace {

constexpr std::string_view effects_folder = "Prefabs/panel_skill/Skill_Effects/";
/// How long an effect plays at its enemy when its art gives no length.
constexpr float default_play_seconds = 0.6f;
/// The damage types whose effect stays while their defence lasts.
bool is_timed_guard(int type) {
  return type == SkillKind::physical_guard || type == SkillKind::magic_guard ||
         type == SkillKind::third_guard;
}

std::string_view placement_name(int placement) {
  return placement == to_int(skill_pos_type::situ)      ? "situ"
         : placement == to_int(skill_pos_type::oneself) ? "oneself"
                                                        : "move";
}

}  // namespace

// The skill's own art comes first, then the shared prefab of its placement. A skill_state that is
// neither situ nor oneself uses the one for move.
Prefab skill_effect_prefab(const base_skill_vo& skill) {
  if (Prefab own(fmt::format("{}{}", effects_folder, skill.skillname)); own) return own;
  return Prefab(fmt::format("{}{}", effects_folder, placement_name(skill.skill_state)));
}

// PushObjectToPool returns the effect under this name, so taking it out needs the same one.
std::string effect_pool_name(const base_skill_vo& skill) { return "effect:" + skill.skillname; }

void Skill_Collision::on_attach() {
  rb = node().component<RigidBody>();
  Axle = node().find("Axle") ? node().find("Axle") : node();
}

void Skill_Collision::Init(const SkillPtr& cast, const Ref<BattleAttack>& caster,
                           const Ref<BattleHealth>& enemy, skill_pos_type placement) {
  // A pooled effect still carries its last cast, so the cast's fields and flags are set anew, and
  // before the routines that read them start.
  is_collider = true;
  skill = cast;
  attack = caster;
  TatgetPosition = enemy;
  SkillPosType = placement;
  isPushObjectToPool = true;
  isExplosion = false;
  // The element tints the effect that stands in for one of its own.
  const int element = skill ? skill->skill_life - 1 : -1;
  node().set("element", static_cast<double>(element));
  if (placement == skill_pos_type::oneself) start_routine(on_caster());
  if (placement == skill_pos_type::situ) start_routine(at_enemy());
  AudioManager::playAudio(ClipEnum::释放雷电术);
}

void Skill_Collision::on_frame() {
  if (!isPushObjectToPool) return;
  if (SkillPosType == skill_pos_type::move && TatgetPosition && rb) {
    const Vec2 offset = TatgetPosition->node().position() - node().position();
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    const Vec2 direction = length < 0.00001f ? Vec2{} : offset * (1 / length);
    rb->add_impulse(direction * MoveSpeed);
    // The angle is in degrees: a direction of {0, 1} gives 90.
    Axle.set_rotation(std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>);
  }
  if (isExplosion && rb) rb->set_velocity({});
  if (SkillPosType != skill_pos_type::move) is_collider = false;
  // The return stops the routines, so an effect at the enemy deals no damage if the enemy dies
  // while it still plays.
  if (SkillPosType != skill_pos_type::oneself && (!TatgetPosition || TatgetPosition->Dead()))
    PushObjectToPool();
}

void Skill_Collision::on_trigger_enter(const Node& other) {
  if (!is_collider || other.tag() != "Moster" || SkillPosType != skill_pos_type::move) return;
  if (!TatgetPosition || !TatgetPosition->node().active() || TatgetPosition->Dead()) return;
  if (!DamageTextManager::Instance) {
    log_error("DamageTextManager instance is null!");
    return;
  }
  // Cleared before landing, so that touching another collider cannot land the same cast twice.
  is_collider = false;
  land();
  PushObjectToPool();
}

void Skill_Collision::land() {
  if (attack && skill) attack->skill_damage(skill);
}

Routine Skill_Collision::on_caster() {
  if (rb) rb->set_velocity({});
  land();
  const bool timed = skill && is_timed_guard(skill->skill_damage_type);
  // A guard's effect stays one second less than skill_cd, but at least frame_seconds: a skill_cd
  // of 8 gives 7 seconds. Other effects stay one second.
  co_await wait_seconds(timed ? std::max(frame_seconds, skill->skill_cd - 1) : 1.f);
  PushObjectToPool();
}

Routine Skill_Collision::at_enemy() {
  if (rb) rb->set_velocity({});
  const auto animator = node().component_below<Animator>();
  co_await wait_seconds(animator && animator->state_length() > 0 ? animator->state_length()
                                                                 : default_play_seconds);
  // Copied before the return, because a new Init may replace the fields once the effect is back in
  // the pool.
  const SkillPtr cast = skill;
  const Ref<BattleAttack> caster = attack;
  PushObjectToPool();
  if (caster && cast) caster->skill_damage(cast);
}

void Skill_Collision::PushObjectToPool() {
  // The flag lets each Init be followed by one return at most, whichever path asks first. Without
  // a skill there is no pool name, and the node is not handed back.
  if (!isPushObjectToPool) return;
  isPushObjectToPool = false;
  stop_routines();
  if (rb) rb->set_velocity({});
  if (skill) ObjectPoolManager::PushObjectToPool(effect_pool_name(*skill), node());
}

}  // namespace yunxu
