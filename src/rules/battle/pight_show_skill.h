#pragma once

#include "frame/widgets/skill_offect_item.h"

namespace yunxu {

/// The battle's skill bar: the equipped battle skills and secret manuals.
class pight_show_skill : public Base_Mono {
 public:
  /// The battle-skill slots and the secret-manual slots.
  static constexpr int attack_slots = 4;
  static constexpr int special_slots = 2;

  /// Rebuilds the bar, and gives the battle skills in slot order.
  std::vector<Ref<skill_offect_item>> Init();

 protected:
  void on_attach() override;

 private:
  Node crt_attack_skill;
  Node crt_special_skill;
};

}  // namespace yunxu
