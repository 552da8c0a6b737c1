/*
 * Turns the glory levels into text for a window: column titles, one level's cells, the rows to
 * list and the headline. Cells match titles by position alone, so the order of the titles and the
 * order of bonuses() must change together.
 */
#include "rewards/glory/glory_levels.h"

#include "data/records/sum_save.h"
#include "rules/rules/attribute_units.h"

namespace yunxu::glory {
namespace {

/// Bonuses that lower a cost or a wait are shown with a minus sign.
bool lowers(enum_skill_attribute_list code) {
  return code == enum_skill_attribute_list::寻怪间隔 || code == enum_skill_attribute_list::强化费用;
}

}  // namespace

const Texts& Title_list() {
  static const Texts titles{"荣耀等级", "进阶荣耀点", "经验加成", "灵珠收益", "装备爆率",
                            "人物历练", "寻怪间隔",   "生命回复", "法力回复", "幸运",
                            "强化费用", "离线间隔",   "签到收益", "鞭尸概率", "灵气上限"};
  return titles;
}

Texts CollectingInformation(const db_vip& row) {
  Texts cells{row.vip_name, to_text(row.vip_exp)};
  for (const auto& [code, value] : row.bonuses()) {
    cells.push_back(
        fmt::format("{}{}{}", lowers(code) ? "-" : "+", value, tool_Categoryt::Obtain_unit(to_int(code))));
  }
  return cells;
}

std::vector<const db_vip*> shown_levels(int reached) {
  std::vector<const db_vip*> rows;
  for (const db_vip& row : SumSave::db_vip_list) {
    rows.push_back(&row);
    // The row is pushed before this test, so the next level is included: with level 3 reached, the
    // row of level 4 ends the list. This needs the rows in ascending order of level.
    if (row.vip_lv == reached + 1) break;
  }
  return rows;
}

std::string points_text() {
  const auto& record = SumSave::crt_accumulatedrewards;
  const auto level = record.SetRecharge();
  if (level.vip_lv == 0) return "未进入荣耀殿堂";
  return fmt::format("荣耀点:{}\n荣耀等级:{}", record.sum_recharge, level.vip_name);
}

}  // namespace yunxu::glory
