/*
 * Turns a hero's totals into text and keeps a list of rows showing them. attribute_value_text
 * formats the four ranges and the attack speed itself and takes the other values from plain_value.
 * AttributeRows creates its rows in `make`, which ends by calling `show`; later calls of `show`
 * rewrite the same rows.
 */
#include "frame/widgets/attribute_rows.h"

#include "platform/scene/resources.h"
#include "rules/rules/attribute_units.h"

namespace yunxu {
namespace {

/// The attack speed counts down by this much a second.
constexpr float attack_speed_per_second = 60;

// Maps an attribute to the field that holds it. An attribute shown as a range or as seconds has no
// case here, so a new single-valued attribute needs one or its row reads 0.
int64_t plain_value(const crtMaxHeroVO& hero, enum_attribute_list attribute) {
  using enum enum_attribute_list;
  switch (attribute) {
    case 生命值:
      return hero.MaxHP;
    case 法力值:
      return hero.MaxMp;
    case 内力值:
      return hero.internalforceMP;
    case 蓄力值:
      return hero.EnergyMp;
    case 生命回复:
      return hero.Heal_Hp;
    case 法力回复:
      return hero.Heal_Mp;
    case 命中:
      return hero.hit;
    case 躲避:
      return hero.dodge;
    case 穿透:
      return hero.penetrate;
    case 格挡:
      return hero.block;
    case 暴击:
      return hero.crit_rate;
    case 幸运:
      return hero.Lucky;
    case 真实伤害:
      return hero.Real_harm;
    case 伤害减免:
      return hero.Damage_Reduction;
    case 异常抗性:
      return hero.resistance;
    case 暴击伤害:
      return hero.crit_damage;
    case 伤害加成:
      return hero.double_damage;
    case 伤害吸收:
      return hero.Damage_absorption;
    case 移动速度:
      return hero.move_speed;
    case 生命加成:
      return hero.bonus_Hp;
    case 法力加成:
      return hero.bonus_Mp;
    case 物攻加成:
      return hero.bonus_Damage;
    case 魔攻加成:
      return hero.bonus_MagicDamage;
    case 物防加成:
      return hero.bonus_Def;
    case 魔防加成:
      return hero.bonus_MagicDef;
    default:
      return 0;
  }
}

}  // namespace

std::string attribute_value_text(const crtMaxHeroVO& hero, enum_attribute_list attribute,
                                 std::string_view range_separator) {
  using enum enum_attribute_list;
  // The unit follows the high end alone: 5 and 12 with the default separator give "5 - 12" and
  // then the unit.
  const auto range = [&](int low, int high) {
    return fmt::format("{}{}{}{}", low, range_separator, high,
                       tool_Categoryt::Obtain_unit(to_int(attribute)));
  };
  switch (attribute) {
    case 物理防御:
      return range(hero.DefMin, hero.DefMax);
    case 魔法防御:
      return range(hero.MagicDefMin, hero.MagicDefMax);
    case 物理攻击:
      return range(hero.damageMin, hero.damageMax);
    case 魔法攻击:
      return range(hero.MagicdamageMin, hero.MagicdamageMax);
    case 攻击速度:
      // A stored speed of 90 reads "1.50s", so a smaller number means a faster attack.
      return fmt::format("{:.2f}s", static_cast<float>(hero.attack_speed) / attack_speed_per_second);
    default:
      // The unit is chosen by the attribute's number, not by its value.
      return to_text(plain_value(hero, attribute)) + tool_Categoryt::Obtain_unit(to_int(attribute));
  }
}

void AttributeRows::make(const Node& container, const crtMaxHeroVO& hero) {
  const Prefab row("Prefabs/prefab/info_item");
  for (const enum_attribute_list attribute : enum_values<enum_attribute_list>()) {
    // Rows are created in the order of the enum's values, and kept by attribute so that `show` can
    // find each one again.
    rows_.add(attribute, row.instantiate<info_item>(container));
  }
  show(hero);
}

void AttributeRows::show(const crtMaxHeroVO& hero) const {
  // Each row is used without a check, so the template must carry an info_item. The attribute
  // itself serves as the label.
  for (const auto& [attribute, row] : rows_) row->Show(attribute, attribute_value_text(hero, attribute));
}

}  // namespace yunxu
