#pragma once

#include "frame/ui/base_mono.h"
#include "rules/battle/damage_model.h"

namespace yunxu {

/// A fighter's pools of life, mana, inner force and energy. It takes the blows, shows them, regenerates, and
/// handles death: a dead monster pays for the kill, and either goes back to its pool 0.8 seconds later.
class BattleHealth : public Base_Mono {
 public:
  /// The seconds that a dead fighter stays on the field.
  static constexpr float corpse_seconds = 0.8f;

  /// One blow. A dead fighter takes no more.
  void TakeDamage(int64_t damage, DamageEnum kind);
  /// A second's regeneration; inner force and energy refill with it.
  void HealConsumables(int hp, int mp);
  /// Back to the pool of its fighter's name, at once.
  void Clear();
  /// Spends mana, never below 0.
  void UseMp(float value);
  bool Dead() const { return HP <= 0; }
  /// The fighter's name, under which its node is pooled.
  std::string pool_name() const;

  int64_t maxHP = 0;
  int64_t HP = 0;
  int64_t maxMP = 0;
  int64_t MP = 0;
  int internalforceMP = 0;
  int EnergyMp = 0;
  int internalforcemaxMP = 0;
  int EnergymaxMp = 0;
  /// The side of the next floating number.
  int offset = 1;

 protected:
  void on_create() override;

 private:
  void Hurt(float damage, DamageEnum kind);
  Routine WaitAndDestory(std::string name);
  void send_log(const std::string& line) const;
};

}  // namespace yunxu
