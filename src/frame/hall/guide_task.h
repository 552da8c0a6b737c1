// The novice guide as the status bar shows and claims it.
#pragma once

#include "data/records/guide.h"

namespace yunxu {

/// The current task of the guide, or null when the task table does not know it.
const GreenhandGuide_TotalTaskVO* current_guide_task();
/// The current task's title and progress, such as "初入青石村外(0/1)"; empty without a task.
std::string guide_task_text();

struct GuideClaim {
  bool claimed = false;
  /// The toast when nothing was claimed; empty when there is nothing to say.
  std::string refusal;
  /// The title of the claimed task, and one line for each reward.
  std::string title;
  std::string rewards;
};

/// Claims the task of that id, when it is still the current one, complete and not claimed before: marks it,
/// moves the guide on to the next task of the table (the last one stays), queues the guide's row and grants
/// the rewards.
GuideClaim claim_guide_task(int taskid);

}  // namespace yunxu
