// The battle pass's rules: the six daily tasks, the pass level that their claims raise, and the rewards of
// the levels on the normal and the upgraded track.
#pragma once

#include <array>

#include "data/records/battle_pass.h"

namespace yunxu::pass {

struct DailyTask {
  std::string_view text;
  int target;
};

/// By the index of their counters.
inline constexpr std::array<DailyTask, PassTask::count> daily_tasks{{{"在线120分钟", 120},
                                                                     {"开启小世界种植", 1},
                                                                     {"击杀10个普通Boss", 10},
                                                                     {"击杀10个副本Boss", 10},
                                                                     {"击杀1个深渊Boss", 1},
                                                                     {"炼制丹药", 1}}};
/// Experience points that make a pass level.
inline constexpr int exp_per_level = 10;
/// The season shown, whose key is its normal track; the upgraded track is the next key.
inline constexpr int season = 0;
inline constexpr int normal_track = season;
inline constexpr int upgraded_track = season + 1;

/// Whether a daily task's counter has reached its target.
bool task_finished(int index, int counter);

enum class TaskClaim { paid, already_claimed, unfinished };
/// Claims a daily task: a 命运金币 and a point of pass experience. Queues the pass row when it pays.
TaskClaim claim_task(int index);

/// A row's claim flag in a track: the one at the row's level, made (as 0) when missing. None for a row of a
/// negative level, which has no place.
int* flag_at(std::vector<int>& flags, int lv);

enum class RewardClaim { paid, level_too_low, track_not_owned, already_claimed };
/// Claims a level row's reward on one track. Queues the pass row when it pays.
RewardClaim claim_reward(const user_pass_vo& row, int track);

}  // namespace yunxu::pass
