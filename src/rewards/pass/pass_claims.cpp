/*
 * Pays the battle pass's two kinds of claim out of SumSave::crt_pass. Claiming a finished daily
 * task adds experience, which raises data_lv, and data_lv in turn decides which level rows
 * claim_reward accepts. The checks come before the grants, so a refused claim pays nothing.
 */
#include "rewards/pass/pass_claims.h"

#include "data/records/sum_save.h"
#include "rules/rules/grants.h"
#include "rules/rules/guide_counter.h"

namespace yunxu::pass {
namespace {

constexpr int guide_pass_reward = 1057;
constexpr int guide_pass_reward_again = 1077;

}  // namespace

bool task_finished(int index, int counter) {
  return counter >= daily_tasks.at(static_cast<std::size_t>(index)).target;
}

TaskClaim claim_task(int index) {
  user_pass_vo& pass = SumSave::crt_pass;
  const int counter = pass.data_day_state.at(static_cast<std::size_t>(index));
  if (counter == user_pass_vo::claimed) return TaskClaim::already_claimed;
  if (!task_finished(index, counter)) return TaskClaim::unfinished;
  Battle_Tool::grant_item("命运金币", 1);
  pass.data_exp = saturating_add(pass.data_exp, 1);
  pass.Max_task_number =
      saturating_add(pass.Max_task_number, pass.dic_user_values.contains(upgraded_track) ? 2 : 1);
  // A claim adds one point, so 9 points become 10, which turn into a level and leave 0. One check
  // is enough while data_exp starts below exp_per_level.
  if (pass.data_exp >= exp_per_level) {
    pass.data_lv = saturating_add(pass.data_lv, 1);
    pass.data_exp -= exp_per_level;
  }
  pass.Get(index);
  return TaskClaim::paid;
}

int* flag_at(std::vector<int>& flags, int lv) {
  if (lv < 0) return nullptr;
  // Missing flags are added as 0, meaning unclaimed: with 3 flags, level 5 grows the list to 6.
  if (count_of(flags) <= lv) flags.resize(static_cast<std::size_t>(lv) + 1);
  return &flags.at(static_cast<std::size_t>(lv));
}

RewardClaim claim_reward(const user_pass_vo& row, int track) {
  user_pass_vo& pass = SumSave::crt_pass;
  if (pass.data_lv < row.lv) return RewardClaim::level_too_low;
  std::vector<int>* flags = pass.dic_user_values.find(track);
  if (!flags) return RewardClaim::track_not_owned;
  int* flag = flag_at(*flags, row.lv);
  if (!flag || *flag != 0) return RewardClaim::already_claimed;
  *flag = 1;
  Battle_Tool::Obtain_result(track == upgraded_track ? row.uplv_reward : row.reward, 1);
  tool_Categoryt::Base_Task(guide_pass_reward);
  tool_Categoryt::Base_Task(guide_pass_reward_again);
  pass.MysqlData();
  return RewardClaim::paid;
}

}  // namespace yunxu::pass
