/*
 * Finds the current novice task from the player's guide record and the task table, and claims its
 * rewards. claim_guide_task checks the claim, marks the task, moves the guide on and queues the
 * row before it hands the rewards to grant, which picks the bag, wallet, experience, pet, glory or
 * item path by kind. The checks and the progress text rest on the same record,
 * SumSave::crt_greenhand.
 */
#include "frame/hall/guide_task.h"

#include <algorithm>

#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "frame/hub/game_omphalos.h"
#include "platform/core/log.h"
#include "rules/rules/equipment_maker.h"
#include "rules/rules/grants.h"
#include "rules/rules/pet_grant.h"

namespace yunxu {
namespace {

/// The kind of a reward, named or numbered; none for a text that is neither.
std::optional<int> reward_kind(const std::string& text) {
  // The name is tried first, then a number, so the table may give "灵珠" or that kind's code.
  if (const auto kind = enum_named<GreenhandGuide_Enum_List>(text)) return to_int(*kind);
  return try_parse<int>(text);
}

void grant(int kind, const std::string& name, int count) {
  using Kind = GreenhandGuide_Enum_List;
  // There is no default: a number that matches none of the cases grants nothing.
  switch (static_cast<Kind>(kind)) {
    case Kind::武器:
    case Kind::装备:
      // The count is the quality of the piece.
      SumSave::crt_bag.push_back(tool_Categoryt::crate_equip(name, count, nullptr));
      // The piece must be in crt_bag before the bag is written.
      return Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::bag_value);
    case Kind::经验:
      return Battle_Tool::Obtain_Exp(count, 1);
    case Kind::灵珠:
      return Battle_Tool::Obtain_Unit(currency_unit::灵珠, count, GrantState::plain);
    case Kind::宠物:
      return Battle_Tool::Obtain_Pet(name, count);
    case Kind::荣耀点:
      return SumSave::crt_accumulatedrewards.Set(user_Accumulatedrewards_vo::glory_points, count);
    case Kind::物品:
    case Kind::材料:
    case Kind::技能:
    case Kind::奇物:
    case Kind::战斗技能:
      return Battle_Tool::grant_item(name, count);
  }
}

}  // namespace

const GreenhandGuide_TotalTaskVO* current_guide_task() {
  return SumSave::GreenhandGuide_TotalTasks.find(SumSave::crt_greenhand.crt_task);
}

std::string guide_task_text() {
  const auto* task = current_guide_task();
  if (!task) return {};
  return fmt::format("{}({}/{})", task->TaskDesc, SumSave::crt_greenhand.crt_progress, task->progress);
}

GuideClaim claim_guide_task(int taskid) {
  user_greenhand_vo& guide = SumSave::crt_greenhand;
  const auto* task = current_guide_task();
  // Neither claimed nor refused with a text, so the caller shows nothing.
  if (!task) return {};
  // A box confirmed after another one claimed its task finds the guide moved on.
  if (guide.crt_task != taskid) return {.refusal = "任务已完成"};
  if (guide.crt_progress < task->progress) return {.refusal = "任务未完成"};
  // The last task stays current and keeps its progress, so this list alone stops a second claim of
  // it.
  if (std::ranges::count(guide.task_list, task->taskid) > 0) return {.refusal = "任务已完成"};

  guide.task_list.push_back(task->taskid);
  const auto& tasks = SumSave::GreenhandGuide_TotalTasks;
  // The next task is the next entry of the table, not the next number: 2 may be followed by 5.
  const auto at = std::ranges::find(tasks, guide.crt_task, [](const auto& entry) { return entry.first; });
  if (at != tasks.end() && std::next(at) != tasks.end()) {
    guide.crt_task = std::next(at)->first;
    guide.crt_progress = 0;
  }
  guide.MysqlData();

  GuideClaim claim{.claimed = true, .title = task->TaskDesc};
  for (int i = 0; i < count_of(task->Award); ++i) {
    const std::string& name = task->Award.at(static_cast<std::size_t>(i));
    // AwardNumber runs parallel to Award; a reward without an entry there counts 0.
    const int count = ArrayHelper::SafeGet(task->AwardNumber, i);
    claim.rewards += "获得 " + Show_Color::Green(fmt::format("{}:{}\n", name, count));
    const std::string kind_text = ArrayHelper::SafeGet(task->AwardType, i);
    const auto kind = reward_kind(kind_text);
    if (!kind) {
      log_error(fmt::format("新手任务 {} 的奖励类型 {} 不明", task->taskid, kind_text));
    } else if (*kind >= 0 && *kind <= to_int(GreenhandGuide_Enum_List::荣耀点)) {
      grant(*kind, name, count);
    }
  }
  return claim;
}

}  // namespace yunxu
