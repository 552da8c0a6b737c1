/*
 * Writes the info text of a world and raises its level against payment. Both look up the costs
 * under the current level in the same table, so the costs listed are those that raise charges.
 */
#include "smallworld/hub/world_rules.h"

#include "data/records/payment.h"
#include "data/records/sum_save.h"
#include "frame/common/show_color.h"

namespace yunxu::world {
namespace {

// The number of entries in the cost table serves as the top level: with 60 entries, level 60 is
// the end.
int highest_level() { return count_of(SumSave::db_lvs.world_lv_list_dic); }

int64_t spirit_energy() { return SumSave::crt_user_unit.amount(currency_unit::灵气); }

}  // namespace

std::string info_text(const user_world_vo& world) {
  const int level = world.World_Lv;
  std::string text;
  const auto line = [&text](const std::string& piece) { text += piece + "\n"; };
  line(fmt::format("界灵：Lv.{}", level));
  line(fmt::format("灵气 ：{}(Max{})", saturate<int>(spirit_energy()), world.ceiling()));
  line(fmt::format("每分钟可获得 ：{}灵气", world.income()));
  line(fmt::format("历练获得 :{}%", saturating_mul(level, 10)));
  // Repeats the formula of farm::plot_limit, so the two must change together: level 12 gives 12 /
  // 5 + 3 = 5.
  line(fmt::format("最大种植数量 :{}个", level / 5 + 3));
  line(fmt::format("最大宠物数量 :{}个", level / 10 + 1));
  line(fmt::format("宠物探险数量 :{}个", level / 30 + 1));
  // The same length as expeditions::longest_minutes, in hours: 120 minutes for each level and 300
  // to begin with.
  line(fmt::format("宠物探险时长 :{}小时", saturating_add(saturating_mul(level, 2), 5)));
  line(fmt::format("宠物属性继承 :{}%", level / 10 + 5));
  line(fmt::format("宠物孵化最高品质 :{}", level / 10 + 1));
  if (level >= highest_level()) return text + "已达最高等级";
  const auto* costs = SumSave::db_lvs.world_lv_list_dic.find(level);
  if (!costs) return text;
  for (int i = 0; i < count_of(*costs); ++i) {
    const auto& [name, count] = (*costs)[static_cast<std::size_t>(i)];
    const std::string prefix = i == 0 ? "升级需求 1." : fmt::format("\n{}.", i + 1);
    text += Show_Color::Yellow(fmt::format("{}{} * {}", prefix, name, count));
  }
  return text;
}

Rise raise(user_world_vo& world) {
  if (world.World_Lv >= highest_level()) return Rise::highest;
  Costs costs;
  if (const auto* needs = SumSave::db_lvs.world_lv_list_dic.find(world.World_Lv)) {
    // Adds up needs of the same name, so that two entries of 5 are paid as 10.
    for (const auto& [name, count] : *needs) costs[name] = saturating_add<int64_t>(costs[name], count);
  }
  if (!pay(costs)) return Rise::too_poor;
  world.World_Lv = saturating_add(world.World_Lv, 1);
  world.MysqlData();
  return Rise::raised;
}

}  // namespace yunxu::world
