#pragma once

#include "frame/widgets/halo_ring.h"

#include "data/records/hero.h"
#include "rules/battle/battle_health.h"

namespace yunxu {

/// The hero's head-up display in battle: bars, name, level, figure, halos and currencies. It also raises the
/// hero's level when the experience suffices, one level a frame.
class panel_role_health : public Base_Mono {
 public:
  /// Follows the hero fighter's pools from now on.
  void SetHealth(const Ref<BattleHealth>& hero);

 protected:
  void on_attach() override;
  void on_frame() override;

 private:
  void show_skin();
  void level_tasks() const;
  static void item_tasks();

  Slider role_Hp, role_Mp, role_internalforceMP, role_EnergyMp, role_exp;
  Text show_name;
  Text show_moeny;
  Text show_point;
  Ref<BattleHealth> health;
  std::optional<std::string> skin_state;
  Node pos_health;
  HaloRing show_tianming_Platform;
};

}  // namespace yunxu
