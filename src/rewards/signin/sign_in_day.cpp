/*
 * Decides whether a new day is open, carries out the sign-in with its resets and pay, and works
 * out what the calendar cells give. sign_in changes the shared SumSave records and returns what it
 * paid for the window to show. read_cell feeds both cell_reward and cell_line, so the reward paid
 * and the line shown rest on the same bonus.
 */
#include "rewards/signin/sign_in_day.h"

#include "data/records/sum_save.h"
#include "frame/common/formats.h"
#include "frame/common/show_color.h"
#include "rules/rules/grants.h"
#include "rules/rules/tool_state.h"

namespace yunxu::signin {
namespace {

constexpr int month_card_pills = 30;
constexpr int month_card_glory = 4;
constexpr int plain_glory = 2;
constexpr int supreme_card_coins = 2;
constexpr int whole = 100;

}  // namespace

// Counts from midnight of the last day, not from the hour of signing in: after 23:50, ten past
// midnight is already 24 hours and 10 minutes from that midnight, so the day is open.
bool day_open(DateTime last, DateTime now) { return (now - last.date()) / seconds_per_day >= 1; }

std::optional<SignInPay> sign_in() {
  user_signin_vo& signin = SumSave::crt_signin;
  if (!day_open(signin.now_time, SumSave::nowtime)) return std::nullopt;
  signin.now_time = SumSave::nowtime.date();
  signin.number = saturating_add(signin.number, 1);
  signin.max_number = saturating_add(signin.max_number, 1);
  SumSave::crt_needlist.DailyClear();
  signin.MysqlData();
  SumSave::crt_pass.clear_data();
  // number already includes today: a 4 has become 5 above, so this pays 5,000,000.
  SignInPay pay{.pearls = saturating_mul<int64_t>(signin.number, pearls_per_day),
                .month_card = Tool_State::IsState(State_List::月卡),
                .supreme_card = Tool_State::IsState(State_List::至尊卡)};
  SumSave::crt_user_unit.verify_data(currency_unit::灵珠, pay.pearls);
  if (pay.month_card) {
    SumSave::crt_user_unit.verify_data(currency_unit::魔丸, month_card_pills);
    // The card's 4 points replace the plain 2 rather than adding to them.
    SumSave::crt_accumulatedrewards.Set(user_Accumulatedrewards_vo::glory_points, month_card_glory);
  } else {
    SumSave::crt_accumulatedrewards.Set(user_Accumulatedrewards_vo::glory_points, plain_glory);
  }
  if (pay.supreme_card) Battle_Tool::grant_item("命运金币", supreme_card_coins);
  return pay;
}

std::optional<int64_t> pearl_bonus(int count) {
  const int level = SumSave::crt_accumulatedrewards.SetRecharge().vip_lv;
  const auto& levels = SumSave::db_vip_list;
  const auto row = std::ranges::find(levels, level, &db_vip::vip_lv);
  if (row == levels.end()) return std::nullopt;
  // The division comes first and drops the remainder: an income of 250 gives 2, so a count of 1000
  // earns 2000. Below 100 the bonus is 0, not none.
  return saturating_mul<int64_t>(count, row->signInIncome / whole);
}

namespace {

struct Cell {
  RewardString reward;
  std::optional<int64_t> bonus;
};

std::optional<Cell> read_cell(const db_signin_vo& cell) {
  const auto reward = RewardString::read(cell.value);
  if (!reward) return std::nullopt;
  return Cell{*reward, reward->name == "灵珠" ? pearl_bonus(reward->count) : std::nullopt};
}

}  // namespace

std::string cell_reward(const db_signin_vo& cell) {
  const auto read = read_cell(cell);
  // An unreadable value, another kind of reward or a glory level without a row is paid as written.
  if (!read || !read->bonus) return cell.value;
  RewardString reward = read->reward;
  // Added in 64 bits, then held to the range of int: 1000 with a bonus of 2000 pays 3000.
  reward.count = saturate<int>(saturating_add<int64_t>(reward.count, *read->bonus));
  return reward.text();
}

std::string cell_line(const db_signin_vo& cell) {
  const auto read = read_cell(cell);
  if (!read) return cell.value;
  if (!read->bonus) return fmt::format("{}*{}", read->reward.name, read->reward.count);
  return fmt::format(
      "灵珠*{}{}", FormatNumberToChineseUnit(read->reward.count),
      // The number text of nothing is empty: a level without a bonus reads "+0".
      Show_Color::Red(fmt::format("\n（荣耀加成：+{})",
                                  *read->bonus == 0 ? "0" : FormatNumberToChineseUnit(*read->bonus))));
}

}  // namespace yunxu::signin
