#pragma once

namespace yunxu::tool_Categoryt {

/// Counts one step of a novice-guide task, when it is the current task and its target is not reached yet.
/// Features call it freely with their task ids. The progress lives in memory only.
void Base_Task(int index);

}  // namespace yunxu::tool_Categoryt
