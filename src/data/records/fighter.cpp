#include "data/records/fighter.h"

#include "frame/common/array_helper.h"

namespace yunxu {

Columns crtMaxHeroVO::columns() {
  return {YUNXU_COLUMN(show_name),
          YUNXU_COLUMN(index),
          YUNXU_COLUMN(Lv),
          YUNXU_COLUMN(Exp),
          YUNXU_COLUMN(icon),
          YUNXU_COLUMN(MaxHP),
          YUNXU_COLUMN(MaxMp),
          YUNXU_COLUMN(internalforceMP),
          YUNXU_COLUMN(EnergyMp),
          YUNXU_COLUMN(DefMin),
          YUNXU_COLUMN(DefMax),
          YUNXU_COLUMN(MagicDefMin),
          YUNXU_COLUMN(MagicDefMax),
          YUNXU_COLUMN(damageMin),
          YUNXU_COLUMN(damageMax),
          YUNXU_COLUMN(MagicdamageMin),
          YUNXU_COLUMN(MagicdamageMax),
          YUNXU_COLUMN(hit),
          YUNXU_COLUMN(dodge),
          YUNXU_COLUMN(penetrate),
          YUNXU_COLUMN(block),
          YUNXU_COLUMN(crit_rate),
          YUNXU_COLUMN(crit_damage),
          YUNXU_COLUMN(double_damage),
          YUNXU_COLUMN(Lucky),
          YUNXU_COLUMN(Real_harm),
          YUNXU_COLUMN(Damage_Reduction),
          YUNXU_COLUMN(Damage_absorption),
          YUNXU_COLUMN(resistance),
          YUNXU_COLUMN(move_speed),
          YUNXU_COLUMN(attack_speed),
          YUNXU_COLUMN(attack_distance),
          YUNXU_COLUMN(bonus_Hp),
          YUNXU_COLUMN(bonus_Mp),
          YUNXU_COLUMN(bonus_Damage),
          YUNXU_COLUMN(bonus_MagicDamage),
          YUNXU_COLUMN(bonus_Def),
          YUNXU_COLUMN(bonus_MagicDef),
          YUNXU_COLUMN(Heal_Hp),
          YUNXU_COLUMN(Heal_Mp)};
}

void crtMaxHeroVO::Init() {
  constexpr int base_power = 2000;
  const auto sum = [](auto... values) { return (int64_t{0} + ... + values); };
  totalPower = wrap32(
      base_power + MaxHP / 10 + MaxMp / 10 +
      sum(internalforceMP, EnergyMp, DefMin, DefMax, MagicDefMin, MagicDefMax, damageMin, damageMax,
          MagicdamageMin, MagicdamageMax, hit, crit_damage, move_speed, attack_distance) +
      5 * sum(dodge, penetrate, block) + 100 * sum(Lucky) +
      10 * (sum(crit_rate, double_damage, Damage_Reduction, Damage_absorption, resistance) - attack_speed) +
      20 * sum(bonus_Hp, bonus_Mp, bonus_Damage, bonus_MagicDamage, bonus_Def, bonus_MagicDef, Heal_Hp,
               Heal_Mp, life[0], life[1], life[2], life[3], life[4]));
}

int crtMaxHeroVO::bonus(enum_skill_attribute_list code) const {
  return ArrayHelper::SafeGet(bufflist, to_int(code));
}

}  // namespace yunxu
