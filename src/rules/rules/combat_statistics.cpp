/*
 * Keeps the running totals of the battle and the chest charge in static fields, so the whole
 * program shares one set. Kills and offline time raise the charge; a drop first asks isSuperlative
 * and, when it takes the chest, calls ClearSuperlative. The number of chests taken today lives in
 * the daily counters, not here.
 */
#include "rules/rules/combat_statistics.h"

#include "data/records/sum_save.h"
#include "frame/common/formats.h"
#include "frame/common/show_color.h"
#include "rules/rules/tool_state.h"

namespace yunxu {
namespace {

constexpr int daily_chests = 10;
constexpr int daily_chests_with_card = 20;

OrderedMap<std::string, int>& daily_counters() { return SumSave::crt_needlist.map_value_list; }

}  // namespace

void Combat_statistics::Init() {
  bossnumber = elitenumber = maxnumber = exp = moeny = Point = bag = time = detead = 0;
  MaxSuperlative = Tool_State::IsState(State_List::至尊卡) ? daily_chests_with_card : daily_chests;
}

void Combat_statistics::Time() {
  if (isTime) ++time;
}

void Combat_statistics::AddMaxNumber() {
  ++maxnumber;
  // The upper bound is kept at 0 or more because std::clamp needs its bounds in order. The clamp
  // also brings a charge that offline kills pushed past the target back down to it.
  superlative = std::clamp(saturating_add(superlative, 1), 0, std::max(0, target()));
}

void Combat_statistics::AddExp(int64_t amount) { exp = saturating_add(exp, amount); }
void Combat_statistics::AddMoeny(int64_t amount) { moeny = saturating_add(moeny, amount); }
void Combat_statistics::AddPoint(int64_t amount) { Point = saturating_add(Point, amount); }
void Combat_statistics::AddBag(int count) { bag = saturating_add<int64_t>(bag, count); }
void Combat_statistics::offline(int number) { superlative = saturating_add(superlative, number); }

int Combat_statistics::target() { return SumSave::limit(Limit::chest_charge); }

// A missing counter is created at 0 and counts as no chest taken. A target of 0 would be met by
// any charge, hence the test that it is positive.
bool Combat_statistics::isSuperlative() {
  const int* taken = daily_counters().find(chest_counter);
  if (!taken) daily_counters().add(chest_counter, 0);
  if (taken && *taken >= MaxSuperlative) return false;
  return target() > 0 && superlative >= target();
}

// Call it after isSuperlative has said yes, since nothing is tested here. Surplus charge stays:
// 150 with a target of 60 leaves 90.
void Combat_statistics::ClearSuperlative() {
  superlative -= target();
  SumSave::crt_needlist.SetMap(
      {chest_counter, saturating_add(daily_counters().value_or(chest_counter, 0), 1)});
}

void Combat_statistics::Obtain_Superlative() {
  crtsuperlative = MaxSuperlative - daily_counters().value_or(chest_counter, 0);
}

std::string Combat_statistics::Show_Info() {
  // Must run before the text is built, which prints crtsuperlative.
  Obtain_Superlative();
  const std::string counts = fmt::format(
      "战斗时长：{}秒\n击杀总数：{}个\n击杀精英：{}个\n击杀Boss：{}个\n经验收益：{}\n灵珠收益：{}"
      "\n历练收益：{}\n"
      "装备收益：{}个\n死亡次数：{}次\n",
      ConvertSecondsToHHMMSS(saturate<int>(time)), maxnumber, elitenumber, bossnumber, exp, moeny, Point, bag,
      detead);
  const std::string chest = fmt::format("{} / {}({})", superlative, target(), crtsuperlative);
  return counts + (Tool_State::IsState(State_List::至尊卡) ? Show_Color::Red("至尊宝箱: " + chest)
                                                           : Show_Color::Yellow("宝箱: " + chest));
}

}  // namespace yunxu
