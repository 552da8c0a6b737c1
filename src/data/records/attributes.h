// The codes of attributes and bonuses.
#pragma once

#include "platform/core/enums.h"

namespace yunxu {

#define YUNXU_ATTRIBUTES                                                                                  \
  生命值, 法力值, 内力值, 蓄力值, 物理防御, 魔法防御, 物理攻击, 魔法攻击, 生命回复, 法力回复, 命中, 躲避, \
      穿透, 格挡, 暴击, 幸运, 真实伤害, 伤害减免, 异常抗性, 暴击伤害, 伤害加成, 伤害吸收, 攻击速度,       \
      移动速度, 生命加成, 法力加成, 物攻加成, 魔攻加成, 物防加成, 魔防加成
// The detour expands the shared list before its names are quoted.
#define YUNXU_EXPANDED_ENUM(...) YUNXU_ENUM(__VA_ARGS__)

/// A fighter's 30 attributes.
YUNXU_EXPANDED_ENUM(enum_attribute_list, YUNXU_ATTRIBUTES)

// clang-format off
/// The key of every bonus in the game: the attributes, the five element strengths, and the other effects.
YUNXU_EXPANDED_ENUM(enum_skill_attribute_list, YUNXU_ATTRIBUTES,
    土属性强化, 火属性强化, 水属性强化, 木属性强化, 金属性强化,
    经验加成 = 100, 装备掉落, 极品掉落, 人物历练, 宠物经验, 内功经验, 灵珠收益, 装备爆率, 宠物获取, 离线收益,
    材料掉落, 副本收益, 出售收益, 分解收益, 背包容量, 商店折扣, 寻怪间隔, 仓库容量,
    土 = 201, 火, 水, 木, 金, 五行伤害, 五行抗性, 悟性, 根骨, 机缘,
    宠物生命 = 301, 宠物攻击, 宠物防御, 宠物速度, 宠物成长, 宠物体力, 宠物亲密,
    技能伤害 = 401, 技能范围, 技能连击, 护盾值, 反击, 复活次数, 生命汲取, 法力汲取, 伤害反弹, 破甲, 首领伤害,
    炼丹成功率 = 501, 炼丹双倍概率, 种植加速, 收获加成, 探索加成, 鞭尸概率, 孵化加速, 灵气上限, 灵气收益, 锻造成功率,
    合成成功率, 奇遇概率, 物品双倍掉落概率, 副本次数, 首领次数, 精英概率, 首领概率, 宝箱概率, 体力上限, 强化费用,
    离线间隔, 签到收益, 丹药时长, 探索次数, 试练塔积分)
// clang-format on

#undef YUNXU_EXPANDED_ENUM
#undef YUNXU_ATTRIBUTES

YUNXU_ENUM(enum_hero_type_list, 物理攻击 = 1, 魔法攻击)
YUNXU_ENUM(enum_monster_state, 正常的, 强壮的, 混乱的, 恐惧的, 感染的, 沉睡的, 沉默的, 神秘的, 恐怖的, 激怒的)

inline constexpr int element_count = 5;

/// A value for a bonus code that applies from some count (of pieces worn, of draws) upward.
struct StagedBonus {
  int needed;
  int code;
  int value;
};

}  // namespace yunxu
