/*
 * Gathers the ways of giving the player something. Reward strings are parsed and sent on by type;
 * items pass through Obtain_Int under a key before they reach the material bag, while currencies
 * go to the wallet. The state argument decides whether bonuses apply.
 */
#include "rules/rules/grants.h"

#include "data/records/sum_save.h"
#include "frame/ui/alert_dec.h"
#include "platform/core/log.h"
#include "rules/rules/combat_statistics.h"
#include "rules/rules/hero_bonus.h"
#include "rules/rules/obtain_int.h"
#include "rules/rules/timed_buffs.h"

namespace yunxu::Battle_Tool {
namespace {

constexpr int first_key = 1;

// A currency without a case has a bonus of 0, which leaves its amount unchanged.
int currency_bonus(currency_unit unit) {
  using enum enum_skill_attribute_list;
  switch (unit) {
    case currency_unit::灵珠:
      return hero_bonus(灵珠收益);
    case currency_unit::历练:
      return hero_bonus(人物历练);
    case currency_unit::试炼积分:
      return hero_bonus(试练塔积分);
    default:
      return 0;
  }
}

}  // namespace

void Obtain_Unit(currency_unit unit, int64_t value, int state) {
  if (state == GrantState::with_bonus) {
    value = with_bonus(value, currency_bonus(unit));
    if (unit == currency_unit::灵气 && SumSave::crt_world) {
      const int64_t ceiling = SumSave::crt_world->ceiling();
      const int64_t held = SumSave::crt_user_unit.amount(unit);
      // With a ceiling of 1000 and 950 held, a grant of 80 is cut to 50. If more than the ceiling
      // is already held, the grant becomes 0 and takes nothing away.
      if (saturating_add(held, value) > ceiling) value = std::max<int64_t>(0, ceiling - held);
    }
  }
  SumSave::crt_user_unit.verify_data(unit, value);
}

void Obtain_Exp(int64_t exp, int state) {
  if (state == GrantState::plain) {
    exp = with_bonus(exp, hero_bonus(enum_skill_attribute_list::经验加成));
    Combat_statistics::AddExp(exp);
  }
  // The fighter's total and the hero row hold experience separately, so both must rise by the same
  // amount.
  SumSave::crt_MaxHero.Exp = saturating_add(SumSave::crt_MaxHero.Exp, exp);
  SumSave::crt_hero.hero_Exp = saturating_add(SumSave::crt_hero.hero_Exp, exp);
  SumSave::crt_hero.MysqlData();
}

void Obtain_Resources(int key) {
  const std::vector<NamedCount> gain = Obtain_Int::Get(key);
  if (!gain.empty()) SumSave::crt_bag_resources.change(gain);
}

void grant_item(const std::string& name, int count) {
  // Add has to come first: it parks the gain and returns the key that Obtain_Resources reads.
  Obtain_Resources(Obtain_Int::Add(first_key, name, count));
}

void Obtain_result(std::string_view result, int num) {
  // "0" stands for no reward and returns before parsing, so it logs no warning.
  if (result == "0") return;
  const auto reward = RewardString::read(result);
  if (!reward) return log_warning(fmt::format("奖励格式错误: {}", result));
  Obtain_result(*reward, num);
}

// Buffs take count and num separately; the other amounts are multiplied first, so a count of 5
// taken 3 times grants 15. Pearls go straight to the wallet and get no bonus.
void Obtain_result(const RewardString& reward, int num) {
  const int64_t amount = saturating_mul<int64_t>(reward.count, num);
  switch (static_cast<RewardType>(reward.type)) {
    case RewardType::buff:
      return BuffAcquisition(reward.name, reward.count, num);
    case RewardType::item:
      return grant_item(reward.name, saturate<int>(amount));
    case RewardType::pearls:
      return SumSave::crt_user_unit.verify_data(currency_unit::灵珠, amount);
    case RewardType::demon_pills:
      return SumSave::crt_user_unit.verify_data(currency_unit::魔丸, amount);
    case RewardType::hero_skin:
      return SumSave::crt_hero.grant_hero(reward.name);
    case RewardType::spirit_energy:
      if (!SumSave::crt_world) return Alert_Dec::Show("小世界未激活");
      return Obtain_Unit(currency_unit::灵气, amount, GrantState::plain);
  }
}

}  // namespace yunxu::Battle_Tool
