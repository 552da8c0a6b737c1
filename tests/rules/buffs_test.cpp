// Timed buffs, the state flags, bonus chances and the small helpers of the rule toolkit.
#include "platform/core/random.h"
#include "rules/rules/alchemy_limit.h"
#include "rules/rules/elapsed_time.h"
#include "rules/rules/life_types.h"
#include "rules/rules/timed_buffs.h"
#include "rules/rules/tool_state.h"
#include "rules/rules_fixture.h"

namespace yunxu {
namespace {

using enum enum_skill_attribute_list;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Works straight on the player's buff table, with ages counted in minutes back from rules_now.
// toasts gathers across a whole test, so a later check lists the earlier messages again.
class Buffs : public RulesTest {
 protected:
  static OrderedMap<std::string, TimedBuff>& table() { return SumSave::crt_player_buff.player_Buffs; }
  // Writes the entry without going through a grant, so no toast or queued save comes from the
  // setup. A second call with the same name replaces the first.
  static void running(const std::string& name, int minutes_ago, int minutes, float effect, State_List kind) {
    table()[name] = {rules_now - int64_t{minutes_ago} * seconds_per_minute, minutes, effect, kind};
  }
  // Reads as age, length, effect and kind, so "50 120 2 经验丹" started 50 minutes ago and has 70
  // left. The age is taken from rules_now and not from SumSave::nowtime, so it stays the same
  // after a test moves the clock on.
  static std::string describe(const TimedBuff& buff) {
    return fmt::format("{} {} {} {}", (rules_now - buff.start) / seconds_per_minute, buff.minutes,
                       buff.effect, buff.kind);
  }
  static std::vector<std::pair<std::string, std::string>> buffs() {
    return ArrayHelper::Select(table(), [](const auto& entry) {
      return std::pair{entry.first, describe(entry.second)};
    });
  }
};

TEST_F(Buffs, AStrongerPillEndsTheWeakerAndIsNotRefusedByThem) {
  // The two counts multiply the hour that one pill lasts: 2 × 1 gives 120 minutes here, and 1 × 3
  // gives 180 further down.
  Battle_Tool::BuffAcquisition("下品经验丹", 2, 1);
  EXPECT_THAT(buffs(), ElementsAre(Pair("下品经验丹", "0 120 1.5 经验丹")));
  EXPECT_TRUE(Tool_State::IsState(State_List::经验丹));
  EXPECT_THAT(queued(), ElementsAre("user_player_buff"));

  // Effect 3 beats the running 1.5 of the same kind, so the weaker entry leaves the table with a
  // toast. Its remaining time is not carried over: the new pill has its plain 60 minutes.
  Battle_Tool::BuffAcquisition("上品经验丹", 1, 1);
  EXPECT_THAT(buffs(), ElementsAre(Pair("上品经验丹", "0 60 3 经验丹")));
  EXPECT_THAT(toasts, ElementsAre("下品经验丹失效"));

  // Two weaker pills of one kind run at once, and both have to go, not just the first one found.
  // The 经验丹 is of another kind and stays.
  running("下品历练丹", 10, 60, 1.5f, State_List::历练丹);
  running("中品历练丹", 10, 60, 2, State_List::历练丹);
  Battle_Tool::BuffAcquisition("上品历练丹", 1, 3);
  EXPECT_THAT(toasts, ElementsAre("下品经验丹失效", "下品历练丹失效", "中品历练丹失效"));
  EXPECT_THAT(buffs(),
              ElementsAre(Pair("上品经验丹", "0 60 3 经验丹"), Pair("上品历练丹", "0 180 3 历练丹")));
}

TEST_F(Buffs, AWeakerPillIsUsedUpWhileAStrongerOneRuns) {
  // With 59 of 60 minutes gone the pill still counts as running, so it refuses weaker ones up to
  // its last minute.
  running("上品历练丹", 59, 60, 3, State_List::历练丹);
  running("中品经验丹", 0, 60, 2, State_List::经验丹);
  Battle_Tool::BuffAcquisition("中品历练丹", 1, 1);
  Battle_Tool::BuffAcquisition("下品历练丹", 1, 1);
  Battle_Tool::BuffAcquisition("下品经验丹", 1, 1);
  EXPECT_THAT(buffs(),
              ElementsAre(Pair("上品历练丹", "59 60 3 历练丹"), Pair("中品经验丹", "0 60 2 经验丹")));
  // The refusal is silent: no toast, no queued save and no change to the running pill's length.
  EXPECT_THAT(toasts, IsEmpty());
  EXPECT_THAT(queued(), IsEmpty());
}

TEST_F(Buffs, ABuffThatHasRunOutStartsAfreshAndRefusesNothing) {
  // Still running: the extension counts from the old start.
  running("中品经验丹", 50, 60, 2, State_List::经验丹);
  // Ten minutes were left, and 60 are added to the length while the start stays: 120 minutes from
  // 50 minutes ago, so 70 remain.
  Battle_Tool::BuffAcquisition("中品经验丹", 1, 1);
  EXPECT_THAT(buffs(), ElementsAre(Pair("中品经验丹", "50 120 2 经验丹")));

  // An age equal to the length is already run out. The grant therefore starts at the present with
  // 60 minutes instead of stretching the old entry to 120.
  running("中品经验丹", 60, 60, 2, State_List::经验丹);
  Battle_Tool::BuffAcquisition("中品经验丹", 1, 1);
  EXPECT_THAT(buffs(), ElementsAre(Pair("中品经验丹", "0 60 2 经验丹")));

  // One minute past its end, the stronger pill neither blocks the weaker one nor stays in the
  // table, and it goes without the toast that a replaced pill gets.
  running("上品历练丹", 61, 60, 3, State_List::历练丹);
  Battle_Tool::BuffAcquisition("下品历练丹", 1, 1);
  EXPECT_THAT(buffs(),
              ElementsAre(Pair("中品经验丹", "0 60 2 经验丹"), Pair("下品历练丹", "0 60 1.5 历练丹")));

  // The shop's cards use the same grant.
  running("月卡", 30 * 1440, 30 * 1440, 1.5f, State_List::月卡);
  // AddBuff takes hours: 720 × 60 = 43200 minutes, which is 30 days.
  Battle_Tool::AddBuff("月卡", 1.5f, State_List::月卡, 720);
  EXPECT_EQ(describe(table().at("月卡")), "0 43200 1.5 月卡");
  EXPECT_THAT(toasts, IsEmpty());
}

TEST_F(Buffs, PacksAndOtherNamesArePaidAtOnce) {
  // The amount stands in the name and is multiplied by both counts: 25 × 100,000,000 is beyond 32
  // bits, and 2000 × 3 × 2 = 12000. A name that is neither pack nor pill goes to the bag as an
  // item.
  Battle_Tool::BuffAcquisition("1亿灵珠", 25, 1);
  Battle_Tool::BuffAcquisition("2000历练值", 3, 2);
  Battle_Tool::BuffAcquisition("灵草", 3, 2);
  EXPECT_EQ(held(currency_unit::灵珠), 2'500'000'000);
  EXPECT_EQ(held(currency_unit::历练), 12000);
  EXPECT_EQ(SumSave::crt_bag_resources.count("灵草"), 6);
  EXPECT_THAT(table(), IsEmpty());
}

TEST_F(Buffs, TheRunningBonusOfAKindDropsItsBuffOnceRunOut) {
  running("雨", 10, 360, 1, State_List::天气);
  // An effect is a factor, and the bonus is the percentage above 1, so 1.68 gives 68. As a float
  // 1.68 lies slightly below that value, so cutting off the fraction of the exact product would
  // give 67.
  running("经验卡", 59, 60, 1.68f, State_List::经验丹);
  EXPECT_EQ(Battle_Tool::IsBuff(State_List::经验丹), 68);
  EXPECT_EQ(Battle_Tool::IsBuff(State_List::月卡), 0);
  EXPECT_THAT(queued(), IsEmpty());

  // The card reaches its 60 minutes. Asking for the bonus now changes the table as well, and that
  // removal queues a save; the 雨 of another kind is left alone.
  SumSave::nowtime = rules_now + seconds_per_minute;
  EXPECT_EQ(Battle_Tool::IsBuff(State_List::经验丹), 0);
  EXPECT_THAT(buffs(), ElementsAre(Pair("雨", "10 360 1 天气")));
  EXPECT_THAT(queued(), ElementsAre("user_player_buff"));

  // The walk stops at the first buff of the kind that has run out.
  running("甲", 120, 60, 2, State_List::历练丹);
  running("乙", 0, 60, 3, State_List::历练丹);
  // The first call meets 甲, drops it and answers 0 although 乙 is running. The second call finds 乙
  // and gives (3 - 1) × 100 = 200, so the order of these two checks matters.
  EXPECT_EQ(Battle_Tool::IsBuff(State_List::历练丹), 0);
  EXPECT_EQ(Battle_Tool::IsBuff(State_List::历练丹), 200);
}

TEST_F(Buffs, FlagsFollowTheBuffsThatRemain) {
  EXPECT_FALSE(Tool_State::IsState(State_List::月卡));
  running("月卡", 0, 1, 1.5f, State_List::月卡);
  // Age and length are both 360, so this one has just run out and a flag check clears it away.
  running("雨", 360, 360, 1, State_List::天气);
  EXPECT_TRUE(Tool_State::IsState(State_List::月卡));
  EXPECT_FALSE(Tool_State::IsState(State_List::天气));
  EXPECT_THAT(buffs(), ElementsAre(Pair("月卡", "0 1 1.5 月卡")));

  SumSave::nowtime = rules_now + seconds_per_minute;
  EXPECT_FALSE(Tool_State::IsState(State_List::月卡));
  EXPECT_THAT(table(), IsEmpty());
  // Unlike IsBuff, a flag check that drops a buff queues no save.
  EXPECT_THAT(queued(), IsEmpty());

  // A grant raises both pills' flags at once; the next check lowers the one without a buff.
  Battle_Tool::AddBuff("中品历练丹", 2, State_List::历练丹, 1);
  // Raises a flag that no buff stands behind, which the check below has to lower again.
  Tool_State::activation_State(State_List::至尊卡);
  EXPECT_TRUE(Tool_State::IsState(State_List::历练丹));
  EXPECT_FALSE(Tool_State::IsState(State_List::经验丹));
  EXPECT_FALSE(Tool_State::IsState(State_List::至尊卡));
}

TEST_F(Buffs, BonusChancesDrawOnlyForAPositiveBonus) {
  bonus(鞭尸概率, 30);
  bonus(装备爆率, -5);
  {
    // A draw succeeds when it is below the bonus: 29 passes against 30, and 30 itself fails.
    const ScriptedDraws draws{29, 30};
    EXPECT_TRUE(Tool_State::Is_playerprobabilit(鞭尸概率));
    EXPECT_FALSE(Tool_State::Is_playerprobabilit(鞭尸概率));
  }
  // The script is empty because a bonus of zero or less is to be settled without taking a draw.
  const ScriptedDraws none{};
  EXPECT_FALSE(Tool_State::Is_playerprobabilit(装备爆率));
  EXPECT_FALSE(Tool_State::Is_playerprobabilit(灵珠收益));
  EXPECT_FALSE(Tool_State::Is_playerprobabilit(试练塔积分));
  EXPECT_EQ(Tool_State::Value_playerprobabilit(鞭尸概率), 30);
  // A negative bonus reads as 0, not as -5.
  EXPECT_EQ(Tool_State::Value_playerprobabilit(装备爆率), 0);
  EXPECT_EQ(Tool_State::Value_playerprobabilit(试练塔积分), 0);
}

TEST_F(Buffs, ElapsedTimeInItsUnits) {
  // One day, 2 hours, 3 minutes and 4 seconds are 93784 seconds. Cut to whole units that is 1563
  // minutes, 26 hours or 1 day; type 7 is no unit and gives 0.
  const std::string start = (rules_now - (seconds_per_day + 2 * seconds_per_hour + 3 * 60 + 4)).text();
  const std::pair<int, int64_t> units[] = {{1, 1563}, {2, 93784}, {3, 26}, {4, 1}, {7, 0}};
  for (const auto& [type, elapsed] : units) {
    EXPECT_EQ(Battle_Tool::SettlementTransport(start, type), elapsed) << type;
    EXPECT_EQ(Battle_Tool::SettlementTransport("", type), -1) << type;
    EXPECT_EQ(Battle_Tool::SettlementTransport(rules_now.text(), start, type), elapsed) << type;
  }
  // A start in the future counts as 0 elapsed, while a text that is no time gives -1, so callers
  // can tell the two apart.
  EXPECT_EQ(Battle_Tool::SettlementTransport("2031-01-01 00:00:00", 2), 0);
  // Slashes, single digits and absent seconds are accepted as well.
  EXPECT_EQ(Battle_Tool::SettlementTransport("2030/1/1 11:00", 1), 60);
  EXPECT_EQ(Battle_Tool::SettlementTransport("不是时间", 1), -1);
  EXPECT_EQ(Battle_Tool::SettlementTransport(start, "2031-01-01 00:00:00", 2), 0);
  EXPECT_EQ(Battle_Tool::SettlementTransport("", start, 2), -1);
}

TEST_F(Buffs, AlchemyLimitAndElementCounts) {
  // Each row is base, level and limit. Below level 30 the limit is 10 % of the base; level 30
  // gives 11 % and level 50 gives 13 %. For a base of 9, 11 % is 0.99 and is cut to 0. At level
  // 1020 the limit is the base itself, 10.
  const std::tuple<int, int, int> limits[] = {{1000, 29, 100}, {1000, 50, 130}, {1000, 30, 110},
                                              {9, 30, 0},      {10, 1020, 10},  {1000, 0, 100}};
  for (const auto& [base, level, limit] : limits) {
    SumSave::crt_MaxHero.Lv = level;
    EXPECT_EQ(Battle_Tool::Alchemy_limit(base), limit) << base << " at " << level;
  }
  SumSave::crt_hero.tianming_Platform = {1, 1, 3, 1, 0};
  // Counts how often each number occurs in the platform; 0 is counted like the others and not
  // taken for an empty place.
  EXPECT_EQ(Battle_Tool::Get_Life_Type(), (OrderedMap<int, int>{{1, 3}, {3, 1}, {0, 1}}));
}

}  // namespace
}  // namespace yunxu
