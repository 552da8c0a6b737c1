/*
 * Decides and books the draws of a lottery issue. What is left of a prize is not stored: it is
 * worked out as the stock less a count kept by issue, name and quantity. A caller asks draws_left
 * whether enough remains, lets draw pick a place, and passes that prize to GetRewards, which
 * raises the count. That must happen before the next draw, or the same piece of stock could be won
 * twice.
 */
#include "rewards/lottery/fate_draws.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "frame/mvc/notify.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "rules/rules/attribute_units.h"
#include "rules/rules/grants.h"

namespace yunxu::fate {
namespace {

enum Kind : int { item = 1, currency, hero };

NamedCount key_of(const Prize& prize) { return {prize.name, prize.quantity}; }

void grant(const Prize& prize) {
  switch (prize.kind) {
    case hero:
      return SumSave::crt_hero.grant_hero(prize.name);
    case currency:
      if (const auto unit = enum_named<currency_unit>(prize.name))
        return Battle_Tool::Obtain_Unit(*unit, prize.quantity, GrantState::plain);
      return log_warning("命运殿堂奖励不是货币: " + prize.name);
    case item:
      return Battle_Tool::grant_item(prize.name, prize.quantity);
    default:
      return log_warning(fmt::format("命运殿堂奖励种类有误: {} {}", prize.name, prize.kind));
  }
}

}  // namespace

// Null draws stand for an issue without a draw yet, so the count is 0.
int drawn(const Draws* draws, const Prize& prize) { return draws ? draws->value_or(key_of(prize), 0) : 0; }

bool isCount(const Prize& prize, const Draws* draws) { return prize.stock - drawn(draws, prize) > 0; }

int draws_left(const std::vector<Prize>& prizes, const Draws* draws, bool drawable) {
  // Prizes that share a count are one stock: the largest of theirs.
  OrderedMap<NamedCount, int> stock;
  for (const Prize& prize : prizes) {
    if (drawable && prize.weight <= 0) continue;
    int& largest = stock[key_of(prize)];
    // Two entries of one name and quantity with stocks 3 and 5 give 5, not 8, because their draws
    // raise the same count.
    largest = std::max(largest, prize.stock);
  }
  // A prize drawn beyond its stock adds 0 instead of reducing what the others have left.
  int64_t left = 0;
  for (const auto& [key, largest] : stock)
    left += std::max(0, largest - (draws ? draws->value_or(key, 0) : 0));
  return saturate<int>(left);
}

int NumberOfLuckyDraws(const Draws* draws) {
  int64_t made = 0;
  if (draws) {
    for (const auto& [prize, times] : *draws) made += times;
  }
  return saturate<int>(made);
}

int draw(const std::vector<Prize>& prizes, const Draws* draws) {
  int64_t total = 0;
  for (const Prize& prize : prizes) total += prize.weight;
  // Places are picked evenly and accepted in proportion to weight. With weights 100 and 300 the
  // total is 400: the first passes a quarter of the times it is picked, the second three quarters.
  // A weight of 0 never passes, as r is at least 0.
  for (;;) {
    const int i = Random::range(0, count_of(prizes));
    const int64_t r = Random::range64(0, total);
    const Prize& prize = prizes.at(static_cast<std::size_t>(i));
    if (r < prize.weight && isCount(prize, draws)) return i;
  }
}

void GetRewards(int issue, const Prize& prize) {
  int& times = SumSave::crt_needlist.fate_value_dic[issue][key_of(prize)];
  times = saturating_add(times, 1);
  SumSave::crt_needlist.MysqlData();
  grant(prize);
  // A weight of exactly rare_weight still counts as rare.
  if (prize.weight <= rare_weight)
    notify(NotiList::Read_Huser_MessageWindow,
           fmt::format("恭喜玩家 {} 获得{}x{}", SumSave::crt_MaxHero.show_name, prize.name, prize.quantity));
}

std::string milestone_text(int issue, int draws_made) {
  std::string text = fmt::format("当前已开启:{}次\n", draws_made);
  const auto* milestones = SumSave::db_Accumulatedrewards.fate_dic.find(issue);
  if (!milestones) return text;
  for (const auto& [position, milestone] : *milestones) {
    const std::string line =
        fmt::format("{} + {}{}", enum_name(static_cast<enum_skill_attribute_list>(milestone.code)),
                    milestone.value, tool_Categoryt::Obtain_unit(milestone.code));
    text += fmt::format("命运开启次数{}次:{}\n", milestone.needed,
                        draws_made >= milestone.needed ? Show_Color::Green(line) : Show_Color::Grey(line));
  }
  return text;
}

}  // namespace yunxu::fate
