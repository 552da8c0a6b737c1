/*
 * Adds one attribute, given by its numeric code, to a fighter's record. Each accepted value goes
 * first into bufflist under its code and then into the field that the code stands for, if it has
 * one. Sums saturate, so stacked bonuses stop at the limit of the type and do not wrap.
 */
#include "rules/rules/attribute_add.h"

#include "platform/core/log.h"

namespace yunxu::Battle_Tool {
namespace {

void add(int& field, int value) { field = saturating_add(field, value); }

}  // namespace

void Enum_Value(crtMaxHeroVO& crt, int index, int value, int sign) {
  using enum enum_skill_attribute_list;
  // Rejecting the code here also keeps a negative or huge index away from the resize below.
  if (index < 0 || index > highest_code) return log_warning(fmt::format("属性编号错误: {}", index));
  // The list grows on demand; existing values stay and new slots start at 0.
  if (index >= count_of(crt.bufflist)) crt.bufflist.resize(index + 1);
  add(crt.bufflist[index], value);
  // The element codes are consecutive, so their distance from 土属性强化 is the index into life,
  // starting at 0.
  if (index >= to_int(土属性强化) && index <= to_int(金属性强化))
    return add(crt.life[index - to_int(土属性强化)], value);
  switch (static_cast<enum_skill_attribute_list>(index)) {
    case 生命值:
      // MaxHP is 64 bits wide, so it cannot go through the int helper.
      crt.MaxHP = saturating_add<int64_t>(crt.MaxHP, value);
      return;
    case 法力值:
      return add(crt.MaxMp, value);
    case 内力值:
      return add(crt.internalforceMP, value);
    case 蓄力值:
      return add(crt.EnergyMp, value);
    case 物理防御:
      return add(crt.DefMax, value);
    case 魔法防御:
      return add(crt.MagicDefMax, value);
    case 物理攻击:
      return add(crt.damageMax, value);
    case 魔法攻击:
      return add(crt.MagicdamageMax, value);
    case 生命回复:
      return add(crt.Heal_Hp, value);
    case 法力回复:
      return add(crt.Heal_Mp, value);
    case 命中:
      return add(crt.hit, value);
    case 躲避:
      return add(crt.dodge, value);
    case 穿透:
      return add(crt.penetrate, value);
    case 格挡:
      return add(crt.block, value);
    case 暴击:
      return add(crt.crit_rate, value);
    case 幸运:
      return add(crt.Lucky, value);
    case 真实伤害:
      return add(crt.Real_harm, value);
    case 伤害减免:
      return add(crt.Damage_Reduction, value);
    case 异常抗性:
      return add(crt.resistance, value);
    case 暴击伤害:
      return add(crt.crit_damage, value);
    case 伤害加成:
      return add(crt.double_damage, value);
    case 伤害吸收:
      return add(crt.Damage_absorption, value);
    case 攻击速度:
      // The only field that heeds sign: a value of 5 with sign -1 lowers it by 5, while bufflist
      // still gains 5.
      return add(crt.attack_speed, saturating_mul(value, sign));
    case 移动速度:
      return add(crt.move_speed, value);
    case 生命加成:
      return add(crt.bonus_Hp, value);
    case 法力加成:
      return add(crt.bonus_Mp, value);
    case 物攻加成:
      return add(crt.bonus_Damage, value);
    case 魔攻加成:
      return add(crt.bonus_MagicDamage, value);
    case 物防加成:
      return add(crt.bonus_Def, value);
    case 魔防加成:
      return add(crt.bonus_MagicDef, value);
    // Codes without a field of their own remain in bufflist only.
    default:
      return;
  }
}

}  // namespace yunxu::Battle_Tool
