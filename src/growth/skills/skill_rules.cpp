/*
 * Prices the upgrades of skills, scales their bonuses and writes their description text.
 * skill_description takes the effect of a battle skill from effect_line and its bonus lists from
 * bonus_lines, which scales each value through skill_bonus_at. Most functions work on the skills
 * passed in; save_skills and owned_of_kind use the shared save instead.
 */
#include "growth/skills/skill_rules.h"

#include <cmath>

#include "data/db/noti_list.h"
#include "data/records/attributes.h"
#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "frame/hub/game_omphalos.h"
#include "frame/mvc/notify.h"
#include "rules/rules/attribute_units.h"

namespace yunxu {
namespace {

constexpr int cost_per_level = 10;
constexpr int doubling_levels = 8;
// A skill_life of 100 leaves the element line out of the description. Other values are added to
// first_element_code to get an attribute code, so 3 becomes 203.
constexpr int no_element = 100;
constexpr int first_element_code = 200;

// The percentage grows linearly with the level: skill_damage 120 and skill_power 5 give 170 at
// level 10. A damage type outside 1 to 8 gives empty text, so the description simply lacks the
// line.
std::string effect_line(const base_skill_vo& skill, int level) {
  const int effect = skill.skill_damage + level * skill.skill_power;
  switch (skill.skill_damage_type) {
    case 1:
      return fmt::format("对目标造成 {}%{}伤害\n", effect, Show_Color::Red("物理"));
    case 2:
      return fmt::format("对目标造成 {}%{}伤害\n", effect, Show_Color::Red("魔法"));
    case 3:
      return fmt::format("对目标造成 {}%{}伤害\n", effect, Show_Color::Red("真实"));
    case 4:
      return fmt::format("对自身生成 {}%{}\n", effect, Show_Color::Red("物理护盾"));
    case 5:
      return fmt::format("对自身生成 {}%{}\n", effect, Show_Color::Red("魔法护盾"));
    case 6:
      return fmt::format("对自身回复 {}%{}的血量\n", effect, Show_Color::Red("魔法伤害"));
    case 7:
      return fmt::format("对自身回复 {}%的魔法值\n", effect);
    case 8:
      return fmt::format("吸收自身 {}%魔法值的伤害\n", effect);
    default:
      return "";
  }
}

std::string bonus_lines(const std::vector<int>& codes, const std::vector<int>& values, int level,
                        int max_level) {
  std::string text;
  for (int i = 0; i < count_of(codes); ++i) {
    const int value = ArrayHelper::SafeGet(values, i);
    text +=
        fmt::format("{} + {}{}(Max {})\n", static_cast<enum_skill_attribute_list>(codes[i]),
                    skill_bonus_at(value, level, max_level), tool_Categoryt::Obtain_unit(codes[i]), value);
  }
  return text;
}

}  // namespace

// The base is ten times the summed levels of the kind. It doubles for each of the skill's own
// first 8 levels and grows by half for each level after. A level 3 skill in a kind with 12 levels
// costs 8 × 120 = 960; a level 10 skill in a kind with 20 levels costs 256 × 200 × 2.25 = 115200.
int upgrade_cost(const base_skill_vo& skill, const Skills& owned) {
  int64_t levels = 0;
  for (const SkillPtr& other : owned) {
    if (other->skill_type == skill.skill_type) levels += other->level();
  }
  const int base = wrap32(levels * cost_per_level);
  const int level = skill.level();
  // Both branches meet at level 8 with 256 × base, so the price has no jump there.
  const float cost = level <= doubling_levels
                         ? std::pow(2.f, static_cast<float>(level)) * static_cast<float>(base)
                         : std::pow(2.f, static_cast<float>(doubling_levels)) * static_cast<float>(base) *
                               std::pow(1.5f, static_cast<float>(level - doubling_levels));
  return truncate<int>(cost);
}

int skill_bonus_at(int value, int level, int max_level) {
  // Multiplying before dividing loses less to rounding: value 10 at level 3 of 4 gives 30 / 4 = 7,
  // while dividing first would give 6. add_skill_bonuses in hero_totals.cpp scales the granted
  // bonuses with its own code, so a change of formula belongs in both.
  return max_level == 0 ? 0 : wrap32(int64_t{value} * level) / max_level;
}

std::string skill_description(const base_skill_vo& skill, int need_exp) {
  const int level = skill.level();
  std::string text = fmt::format("{}\nLv.{}级\n", skill.skillname, level);
  if (skill.skill_life != no_element) {
    text += "技能属性 " +
            Show_Color::Red(
                enum_name(static_cast<enum_skill_attribute_list>(skill.skill_life + first_element_code))) +
            "\n";
  }
  const bool battle = skill.skill_type == to_int(skill_btn_list::战斗);
  if (battle) {
    text += fmt::format("消耗法力 {}%\n技能cd {}秒\n", skill.skill_spell, std::lround(skill.skill_cd));
    text += effect_line(skill, level);
  }
  text += level < skill.skill_max_lv ? Show_Color::Green(fmt::format("升级需要 {}历练值\n", need_exp))
                                     : Show_Color::Red("已满级\n");
  if (!skill.skill_open_type.empty()) {
    text += Show_Color::Yellow("激活特效 \n") +
            bonus_lines(skill.skill_open_type, skill.skill_open_value, level, skill.skill_max_lv);
  }
  if (!skill.skill_pos_type.empty() && !battle) {
    text += Show_Color::Yellow("上阵特效 \n") +
            bonus_lines(skill.skill_pos_type, skill.skill_pos_value, level, skill.skill_max_lv);
  }
  if (!skill.skill_need_state.empty()) {
    text += Show_Color::Yellow("等级特效 \n");
    for (const auto& [at, name] : skill.skill_need_state) text += fmt::format("{}级 激活 {}\n", at, name);
  }
  // The size test has to stand before the access to user_values[3], which needs at least four
  // entries.
  if (battle && skill.user_values.size() > 3 && !skill.user_values[3].empty()) {
    text += Show_Color::Red("附加内力值 " + skill.user_values[3]);
  }
  return text;
}

// Only entries whose level equals the given one count, so a caller that raises a manual by several
// levels has to ask for each level in turn. A name listed twice at that level is granted once,
// because the result is searched as well as the owned skills.
Texts skills_granted_at(const base_skill_vo& manual, int level, const Skills& owned) {
  Texts granted;
  if (manual.skill_type != to_int(skill_btn_list::秘笈)) return granted;
  for (const auto& [at, name] : manual.skill_need_state) {
    const bool known =
        std::ranges::any_of(owned, [&](const SkillPtr& skill) { return skill->skillname == name; }) ||
        std::ranges::count(granted, name) > 0;
    if (at == level && !known) granted.push_back(name);
  }
  return granted;
}

void save_skills() {
  Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::skill_value);
  notify(NotiList::Refresh_Max_Hero_Attribute);
}

Skills owned_of_kind(skill_btn_list kind) {
  return ArrayHelper::FindAll(SumSave::crt_skills,
                              [&](const SkillPtr& skill) { return skill->skill_type == to_int(kind); });
}

}  // namespace yunxu
