#include "rules/rules/ticks/minute_pay.h"

#include "data/records/sum_save.h"
#include "rules/rules/grants.h"

namespace yunxu {
namespace {

/// A currency grant with the hero's bonuses, and 灵气 held to the small world's ceiling.
void grant_with_bonus(currency_unit unit, int64_t amount) {
  Battle_Tool::Obtain_Unit(unit, amount, GrantState::with_bonus);
}

}  // namespace

void pay_minute() {
  SumSave::crt_achievement.increase_date_Exp(Achieve_collect::在线时间, 1);
  SumSave::crt_pass.progress(PassTask::minutes_online);
  // Only the first entry counts, should the player stand in the ranking twice.
  if (const auto* ranked = SumSave::crt_Trial_Tower_rank.find(SumSave::crt_user.uid))
    grant_with_bonus(currency_unit::试炼积分, saturate<int>(ranked->value));
  if (SumSave::crt_world) grant_with_bonus(currency_unit::灵气, SumSave::crt_world->income());
}

}  // namespace yunxu
