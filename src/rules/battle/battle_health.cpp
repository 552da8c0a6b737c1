/*
 * Holds a fighter's pools and carries it from a blow to its death and back to the object pool.
 * TakeDamage lowers the life, shows the blow and, when life is gone, takes the fighter off the
 * shared SumSave list, so that opponents stop finding it. A monster's death also pays the rewards,
 * and a hero's is counted in the achievements. The node then waits as a corpse before a routine
 * pools it.
 */
#include "rules/battle/battle_health.h"

#include <algorithm>
#include <cmath>

#include "data/records/sum_save.h"
#include "frame/audio/audio_manager.h"
#include "frame/ui/object_pool_manager.h"
#include "rules/battle/battle_attack.h"
#include "rules/battle/damage_text_manager.h"
#include "rules/battle/kill_rewards.h"
#include "rules/battle/panel_fight.h"

namespace yunxu {

YUNXU_COMPONENT(BattleHealth);

namespace {

/// Inner force and energy regained with each second's regeneration.
constexpr int inner_force_per_second = 2;
constexpr int energy_per_second = 1;

// Null entries go out in the same pass, so the lists can become truly empty, which Find_Terget
// takes as the end of a side.
void remove(std::vector<Ref<BattleHealth>>& list, const BattleHealth* health) {
  std::erase_if(list, [health](const Ref<BattleHealth>& entry) { return !entry || entry.get() == health; });
}

// The sum saturates instead of overflowing and stays between 0 and the maximum: 95 plus 10 of 100
// gives 100.
int64_t regenerated(int64_t current, int64_t gain, int64_t maximum) {
  const int64_t sum = saturating_add(current, gain);
  if (sum < 0) return 0;
  return truncate<int64_t>(static_cast<float>(std::min(sum, maximum)));
}

}  // namespace

void BattleHealth::on_create() {
  HP = maxHP;
  MP = maxMP;
  internalforceMP = internalforcemaxMP;
  EnergyMp = EnergymaxMp;
}

std::string BattleHealth::pool_name() const {
  const auto attack = node().component<BattleAttack>();
  const std::string name = attack ? attack->Data().show_name : node().name();
  // The hero and the monsters keep apart, whatever the hero is called.
  return (node().component<player_battle_attck>() ? "hero:" : "monster:") + name;
}

void BattleHealth::send_log(const std::string& line) const {
  node().call_ancestor(BattleAttack::levels_to_screen, "show_battle_info", line);
}

void BattleHealth::TakeDamage(int64_t damage, DamageEnum kind) {
  // Once life is gone later blows stop here, so one death does not pay its rewards or start the
  // corpse routine twice.
  if (Dead()) return;
  HP = saturating_add(HP, -damage);
  AudioManager::playAudio(ClipEnum::被敌人攻击);
  Hurt(static_cast<float>(damage), kind);
  if (HP > 0) return;
  // Read at the moment of death and handed to the routine by value, so the node goes to this
  // fighter's pool even if its record changes during the wait.
  const std::string name = pool_name();
  if (const auto monster = node().component<monster_battle_attck>()) {
    remove(SumSave::battleMonsterHealths, this);
    const auto screen = node().ancestor(BattleAttack::levels_to_screen).component<panel_fight>();
    const int map_type = screen ? screen->map_type() : 0;
    const bool log_on = SumSave::crt_setting[Setting::battle_log_off] == 0;
    // The rewards are worked out whether or not the log is on; the setting is only passed along.
    for (const std::string& line : kill_rewards(monster->Data(), map_type, log_on)) send_log(line);
    AudioManager::playAudio(ClipEnum::男角色死亡);
  } else if (node().component<player_battle_attck>()) {
    SumSave::crt_achievement.increase_date_Exp(Achieve_collect::死亡, 1);
    remove(SumSave::battleHeroHealths, this);
  }
  start_routine(WaitAndDestory(name));
}

void BattleHealth::Hurt(float damage, DamageEnum kind) {
  // The sign flips with each blow, so successive numbers alternate sides; from 1 the first is
  // shown at -1.
  offset = -offset;
  if (DamageTextManager::Instance && SumSave::crt_setting[Setting::damage_numbers_off] == 0)
    DamageTextManager::Instance->ShowDamageText(kind, fmt::format("{:.0f}", damage), node(), offset);
  if (SumSave::crt_setting[Setting::battle_log_off] != 0) return;
  const auto attack = node().component<BattleAttack>();
  send_log(fmt::format("{} 受到 {} 效果造成{}伤害", attack ? attack->Data().show_name : "", enum_name(kind),
                       damage));
}

Routine BattleHealth::WaitAndDestory(std::string name) {
  co_await wait_seconds(corpse_seconds);
  ObjectPoolManager::PushObjectToPool(name, node());
}

void BattleHealth::Clear() { ObjectPoolManager::PushObjectToPool(pool_name(), node()); }

// The sign of the value is ignored: 30 and -30 both spend 30, and spending 80 of 50 leaves 0.
void BattleHealth::UseMp(float value) {
  MP = std::max<int64_t>(0, truncate<int64_t>(static_cast<float>(MP) - std::abs(value)));
}

void BattleHealth::HealConsumables(int hp, int mp) {
  HP = regenerated(HP, hp, maxHP);
  MP = regenerated(MP, mp, maxMP);
  // A fighter without the pool, with a maximum of 0, is left alone, which also keeps the bounds of
  // std::clamp in order.
  if (internalforcemaxMP >= 1)
    internalforceMP =
        std::clamp(saturating_add(internalforceMP, inner_force_per_second), 0, internalforcemaxMP);
  // Filling this pool arms the stronger blow in skill_blow, which empties it again.
  if (EnergymaxMp >= 1) EnergyMp = std::clamp(saturating_add(EnergyMp, energy_per_second), 0, EnergymaxMp);
}

}  // namespace yunxu
