/*
 * Pays for a killed monster into the shared save and returns the battle-log lines. Experience and
 * currencies are granted first, then the monster's rank sets the number of drop rolls. Tasks and
 * map achievements follow through ClearanceMapTask, and the drops are rolled last with the final
 * count. The payments do not depend on log_on, which governs only two of the lines.
 */
#include "rules/battle/kill_rewards.h"

#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "frame/ui/alert_dec.h"
#include "platform/core/random.h"
#include "rules/rules/combat_statistics.h"
#include "rules/rules/drop_roller.h"
#include "rules/rules/grants.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/hero_bonus.h"
#include "rules/rules/tool_state.h"

namespace yunxu {
namespace {

/// The state in which an experience grant takes the hero's bonus and counts in the statistics.
constexpr int exp_with_bonus = 1;

namespace Rank {
enum : int { normal = 1, elite = 2, boss = 3 };
}

const user_map_vo* map_of(const crtMaxHeroVO& monster) {
  // Null when no map has the monster's index. ClearanceMapTask then still counts tasks that name
  // the monster, but no map tasks or map achievements.
  return ArrayHelper::FindBy(SumSave::db_maps, &user_map_vo::map_index, monster.map_index);
}

}  // namespace

void ClearanceMapTask(const crtMaxHeroVO& monster) {
  const bool boss = monster.Monster_Lv == Rank::boss;
  const user_map_vo* map = map_of(monster);
  for (const auto& [_, task] : SumSave::GreenhandGuide_TotalTasks) {
    // Tasks are matched by text: the description has to contain the monster's shown name, so
    // renaming a monster or rewording a task breaks the link.
    if (task.tasktype == GreenhandGuideTaskType::击杀怪物 && contains(task.TaskDesc, monster.show_name))
      tool_Categoryt::Base_Task(task.taskid);
    if (task.tasktype == GreenhandGuideTaskType::通关地图 && boss && map &&
        contains(task.TaskDesc, map->map_name))
      tool_Categoryt::Base_Task(task.taskid);
  }
  if (!boss || !map) return;
  for (const Achieve_collect member : enum_values<Achieve_collect>()) {
    // Here the achievement's own name has to contain the map's name, and more than one achievement
    // may match.
    if (contains(enum_name(member), map->map_name)) SumSave::crt_achievement.increase_date_Exp(member, 1);
  }
}

Texts kill_rewards(const crtMaxHeroVO& monster, int map_type, bool log_on) {
  Texts lines;
  const int state = map_type == MapKind::daily_dungeon ? GrantState::plain : GrantState::with_bonus;
  SumSave::crt_achievement.increase_date_Exp(Achieve_collect::击杀怪物, 1);
  Battle_Tool::Obtain_Exp(monster.Exp, exp_with_bonus);
  Battle_Tool::Obtain_Unit(currency_unit::灵珠, monster.unit, state);
  Combat_statistics::AddMaxNumber();
  if (monster.Monster_Lv == Rank::normal && Tool_State::IsState(State_List::至尊卡)) {
    // The upper bound is left out, so this pays 1 or 2.
    const int b = Random::range(1, 3);
    SumSave::crt_user_unit.verify_data(currency_unit::历练, b);
    lines.push_back(fmt::format("至尊卡击杀 {} 获得 {}历练", monster.show_name, b));
  }
  int rolls = 1;
  if (monster.Monster_Lv != Rank::normal) {
    // Elites get 2 to 4 rolls. A boss makes this draw too, then replaces it with 5 to 10, so
    // removing the first draw would shift the random sequence.
    rolls = Random::range(2, 5);
    if (monster.Monster_Lv == Rank::elite) {
      Combat_statistics::AddEliteNumber();
      SumSave::crt_pass.progress(PassTask::elites_killed);
    } else if (monster.Monster_Lv == Rank::boss) {
      SumSave::crt_achievement.increase_date_Exp(Achieve_collect::击杀Boss, 1);
      rolls = Random::range(5, 11);
      Combat_statistics::AddBossNumber();
      SumSave::crt_pass.progress(PassTask::bosses_killed);
    }
    if (map_type == MapKind::boss) SumSave::crt_pass.progress(PassTask::boss_map_kills);
    Battle_Tool::Obtain_Unit(currency_unit::历练, monster.Point, state);
    const int bonus = Tool_State::Value_playerprobabilit(enum_skill_attribute_list::人物历练);
    // The bonus is worked out here just for the text, as the grant above took the base amount: 200
    // points at 15 percent show (+30). The product is taken in 64 bits so that it cannot overflow
    // before the division.
    lines.push_back(
        fmt::format("击杀 {} 获得 {}历练{}", monster.show_name, monster.Point,
                    Show_Color::Red(fmt::format(" (+{})", wrap32(int64_t{monster.Point} * bonus / 100)))));
  }
  if (Tool_State::Is_playerprobabilit(enum_skill_attribute_list::物品双倍掉落概率)) {
    Alert_Dec::Show("获得双倍掉落");
    // Doubles the rolls, not the items found: a boss with 7 rolls gets 14. It has to come before
    // LoadSetting, which takes the final count.
    rolls *= 2;
  }
  ClearanceMapTask(monster);
  SumSave::crt_user_unit.MysqlData();
  const std::optional<Texts> drops = ConfigBattle::LoadSetting(monster, rolls);
  // These lines stand after those of the rank rewards and before the drops.
  if (log_on) {
    const int64_t exp_bonus = scale(monster.Exp, hero_bonus(enum_skill_attribute_list::经验加成), 100);
    lines.push_back(fmt::format("击杀 {} 获得 {}{}经验", monster.show_name, monster.Exp,
                                Show_Color::Red(fmt::format(" (+{})", exp_bonus))));
    const int unit_bonus =
        wrap32(int64_t{monster.unit} * hero_bonus(enum_skill_attribute_list::灵珠收益) / 100);
    lines.push_back(fmt::format("击杀 {} 获得 {}{}灵珠", monster.show_name, monster.unit,
                                Show_Color::Red(fmt::format(" (+{})", unit_bonus))));
  }
  if (drops) lines.insert(lines.end(), drops->begin(), drops->end());
  return lines;
}

}  // namespace yunxu
