/*
 * Moves the novice guide on by one step, stopping at the task's target; an id that the task table
 * lacks counts nothing.
 */
#include "rules/rules/guide_counter.h"

#include "data/records/sum_save.h"

namespace yunxu::tool_Categoryt {

void Base_Task(int index) {
  user_greenhand_vo& guide = SumSave::crt_greenhand;
  if (index != guide.crt_task) return;
  const GreenhandGuide_TotalTaskVO* task = SumSave::GreenhandGuide_TotalTasks.find(index);
  if (task && guide.crt_progress < task->progress) ++guide.crt_progress;
}

}  // namespace yunxu::tool_Categoryt
