#pragma once

#include "frame/widgets/skill_offect_item.h"
#include "rules/battle/battle_health.h"

namespace yunxu {

class AttackStateMachine;
namespace StateMachine {
class RolesManage;
}

/// A fighter's attributes and its blows: it keeps its bars and title up to date, chooses the nearest enemy,
/// and attacks it when its clock says so. When one side has no fighter left it tells the battle screen.
class BattleAttack : public Base_Mono {
 public:
  /// The battle screen is this many named levels above every fighter.
  static constexpr int levels_to_screen = 3;

  /// Installs the attributes and fills the pools.
  void Data(const crtMaxHeroVO& record);
  const crtMaxHeroVO& Data() const { return data; }
  crtMaxHeroVO& record() { return data; }
  bool has_data() const { return has_data_; }

  /// New attributes for the same fighter: life and mana keep their current values within the new maxima.
  virtual void Refresh(const crtMaxHeroVO& record);
  virtual void Refresh_Skill(const std::vector<Ref<skill_offect_item>>& /*skills*/) {}
  /// One attack, at the end of each dash.
  virtual void OnAuto();
  /// Chooses the nearest enemy, or reports the end of a side.
  void Find_Terget();
  /// A basic attack on the enemy.
  void BaseAttack();
  /// Fights this enemy until it falls.
  void SpecifyTarget(const Ref<BattleHealth>& enemy) { Terget = enemy; }
  void Lose_Terget() { Find_Terget(); }
  /// Applies a skill: a timed defence, a heal, mana, or a blow on the enemy.
  void skill_damage(const SkillPtr& skill);

  Ref<BattleHealth> target;  ///< The fighter's own health.
  Ref<BattleHealth> Terget;  ///< The enemy's.

 protected:
  void on_attach() override;
  void on_frame() override;

  crtMaxHeroVO data;
  Ref<AttackStateMachine> attack_clock;
  Ref<StateMachine::RolesManage> role;

 private:
  void show_title();
  void show_life();
  /// Sends a report to the screen; false when the report changed the field, so that nothing may follow it.
  bool report(std::string_view method, const std::any& argument = {});

  Image frame;
  Slider show_hp;
  Text hp_text;
  Text name_text;
  Image icon;
  bool has_data_ = false;
  /// Counts the records installed, so that a report that changed the field stops what would follow.
  int64_t installed_ = 0;
};

/// The hero: it casts its ready skills in turn before it attacks.
class player_battle_attck : public BattleAttack {
 public:
  /// Takes the equipped skills and starts every cooldown.
  void Refresh_Skill(const std::vector<Ref<skill_offect_item>>& skills) override;
  void OnAuto() override;
  /// Casts a skill: at once when skill animations are off, otherwise by its effect.
  void BaseAttack(const SkillPtr& skill);
  using BattleAttack::BaseAttack;

  std::vector<Ref<skill_offect_item>> battle_skills;
};

class monster_battle_attck : public BattleAttack {
 public:
  void OnAuto() override;
};

}  // namespace yunxu
