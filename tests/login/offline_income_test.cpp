// Offline income: what the time away earns, paid and shown once at login, with every draw scripted in order.
#include "frame/login/offline_income.h"
#include "data/records/sum_save.h"
#include "platform/widgets/rich_text.h"
#include "rules/rules/combat_statistics.h"
#include "rules/rules/timed_buffs.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using enum enum_skill_attribute_list;
using testing::IsEmpty;

/// Map 2 of the content.
constexpr const char* home_map = "落霞坡";
constexpr const char* material = "下品噬心魔种";

/// A character back from some time away. Its home map is map 2, whose one drop line hits one roll in a
/// thousand and whose monster is of level 10 with 50 experience; the hero's combat power is 5000 and it has
/// no bonuses.
class OfflineIncome : public DataTest {
 protected:
  // The map and monster rows are changed before load(), because the records the payment reads are
  // built from the database there. prepare() comes last so that its values stand over whatever
  // load() set.
  OfflineIncome() {
    db.sql(fmt::format(
        "UPDATE db_map SET ProfitList = '{0} 1/1000 {0}', Independent_Drop = '' WHERE map_index = 2;"
        "UPDATE db_monster SET Lv = 10, Exp = 50 WHERE `index` = 2;",
        material));
    EXPECT_TRUE(load());
    EXPECT_TRUE(save());
    prepare();
  }

  /// What the login has recomputed, set again.
  static void prepare() {
    SumSave::crt_resources.user_map_index = home_map;
    // With power 5000 on map 2 a kill takes 7 + 3 × 5000 / (2 × 10000) = 7.75 seconds. Two paid
    // hours are then 7200 / 7.75 = 929.03, cut to 929 kills.
    SumSave::crt_MaxHero.totalPower = 5000;
    for (const auto code : {经验加成, 人物历练, 灵珠收益, 装备爆率, 试练塔积分}) bonus(code, 0);
    Combat_statistics::Init();
    Combat_statistics::superlative = 0;
  }
  static void bonus(enum_skill_attribute_list code, int value) {
    auto& list = SumSave::crt_MaxHero.bufflist;
    // The list is indexed by the enum's number and may be too short for it. 人物历练 is 103, for
    // example, and needs at least 104 entries; growing the list keeps those already set.
    if (to_int(code) >= count_of(list)) list.resize(to_int(code) + 1);
    list[to_int(code)] = value;
  }
  static void away(int seconds) { SumSave::crt_resources.now_time = SumSave::nowtime - seconds; }
  static int64_t held(currency_unit unit) { return SumSave::crt_user_unit.amount(unit); }
  /// The draws of offline rolls on the home map: the line, then its chance; the first `hits` rolls hit.
  static std::vector<int64_t> rolls(int number, int hits = 0) {
    std::vector<int64_t> draws;
    // Each roll takes two draws: 0 picks the map's only drop line, then 0 hits the 1/1000 chance
    // and 999 misses it. A payment needs one such pair for each kill, so 929 kills take 1858
    // draws.
    for (int roll = 0; roll < number; ++roll) draws.insert(draws.end(), {0, roll < hits ? 0 : 999});
    return draws;
  }
  /// Pays with these draws.
  static std::optional<std::string> pay(const std::vector<int64_t>& draws = {}) {
    // The script must stay in force until pay_offline_income() has returned, so it is a named
    // local and not a temporary.
    const ScriptedDraws scripted(draws);
    return pay_offline_income();
  }
};

// Each kill yields 51 灵珠 and 30 experience: 929 × 51 = 47379 and 929 × 30 = 27870. The points
// follow the paid time, one for every 30 seconds: 7200 / 30 = 240, where the full 8000 seconds
// would have given 266.
TEST_F(OfflineIncome, HoursAwayPayOnceWhatTheHomeMapWouldHaveYielded) {
  // 8000 seconds away, as the saved row says: two hours are paid, 929 kills of 7.75 seconds.
  db.sql("UPDATE mo_user_value SET now_time = '" + (SumSave::nowtime - 8000).text() + "' WHERE uid = 'hero'");
  ASSERT_TRUE(load());
  prepare();
  const int64_t pearls = held(currency_unit::灵珠);
  const int64_t experience = SumSave::crt_hero.hero_Exp;

  const auto text = pay(rolls(929, 1));
  ASSERT_TRUE(text);
  EXPECT_EQ(*text,
            "离线时长 02:13:20\n有效时长 02:00:00\n获得离线积分 240\n地图 落霞坡 收益\n"
            "灵珠收益 47379<color=red> (+0)</color>\n经验收益 27870<color=red> (+0)</color>\n"
            "获得 下品噬心魔种 * 1");
  const auto boxes = send("confirm").boxes;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "离线收益");
  EXPECT_EQ(boxes[0].text, strip_color_tags(*text));

  EXPECT_EQ(held(currency_unit::离线积分), 240);
  EXPECT_EQ(held(currency_unit::灵珠), pearls + 47379);
  EXPECT_EQ(SumSave::crt_hero.hero_Exp, experience + 27870);
  EXPECT_EQ(Combat_statistics::exp, 27870);
  EXPECT_EQ(SumSave::crt_bag_resources.count(material), 1);
  EXPECT_EQ(Combat_statistics::superlative, 0) << "no supreme card, no charge";

  // The stamp has moved up to now: the same login pays nothing more.
  EXPECT_EQ(SumSave::crt_resources.now_time, SumSave::nowtime);
  EXPECT_FALSE(pay());
  EXPECT_THAT(send("confirm").boxes, IsEmpty());

  // The batch reads the server's time anew; the row carries the time of the payment.
  const DateTime paid_at = SumSave::nowtime;
  ASSERT_TRUE(save());
  EXPECT_EQ(db.sql("SELECT now_time, material_value FROM mo_user_value WHERE uid = 'hero'"),
            paid_at.text() + "\t下品噬心魔种 1");
  EXPECT_EQ(db.sql("SELECT hero_exp FROM mo_user_hero WHERE uid = 'hero'"), to_text(experience + 27870));
  EXPECT_EQ(db.sql("SELECT value FROM mo_user WHERE uid = 'hero'"), SumSave::crt_user_unit.Set_data());
  EXPECT_EQ(split(SumSave::crt_user_unit.Set_data(), ',').at(3), "240");
}

TEST_F(OfflineIncome, FiveMinutesAwayOrAClockSetBackPayNothing) {
  // 300 seconds is the longest absence that pays nothing; 301, further down, already pays. The
  // last value puts the stamp 2147483648 seconds ahead, so the difference is the lowest int and
  // must not be taken for a long absence.
  for (const int seconds : {300, 0, -3600, std::numeric_limits<int>::min()}) {
    away(seconds);
    const DateTime stamp = SumSave::crt_resources.now_time;
    const std::string wallet = SumSave::crt_user_unit.Set_data();
    EXPECT_FALSE(pay()) << seconds;
    EXPECT_EQ(SumSave::crt_resources.now_time, stamp) << "the stamp is not moved";
    EXPECT_EQ(SumSave::crt_user_unit.Set_data(), wallet);
    EXPECT_THAT(send("confirm").boxes, IsEmpty());
  }
  // A payment changes the player's mo_user_value row, so a queued entry for that table would mean
  // that a refusal had still saved something. The check has to come before the paying case below.
  EXPECT_TRUE(std::ranges::none_of(SumSave::wirtes.entries, [](const Base_Wirte_VO& entry) {
    return entry.exist && entry.tableName == Mysql_Table_Name::mo_user_value;
  })) << "nothing is queued";

  away(301);
  SumSave::crt_resources.user_map_index = "";
  EXPECT_EQ(pay(), "离线时长 00:05:01\n有效时长 00:05:01\n获得离线积分 10");
  EXPECT_EQ(held(currency_unit::离线积分), 10);
  EXPECT_EQ(send("confirm").boxes.size(), 1u);
}

TEST_F(OfflineIncome, TheGloryLevelRaisesTheCapAndANegativeCapPaysNoTime) {
  SumSave::crt_resources.user_map_index = "";
  struct Case {
    int sum_recharge;
    int offlineInterval;
    int away;
    const char* text;
  };
  // The cap is 2 hours, plus offlineInterval hours once sum_recharge reaches the level's vip_exp
  // of 10. A sum of 0 misses the level and stays at 2 hours; 10 gives 2 + 4 = 6. At -2 the cap is
  // 0, and at -3 it stays 0 instead of turning negative. With 700000 it lies beyond the 40 days
  // away, so all of them count: 3456000 / 30 = 115200 points.
  const Case cases[] = {
      {0, 4, 3 * 3600, "离线时长 03:00:00\n有效时长 02:00:00\n获得离线积分 240"},
      {10, 4, 10 * 3600, "离线时长 10:00:00\n有效时长 06:00:00\n获得离线积分 720"},
      {10, -2, 3600, "离线时长 01:00:00\n有效时长 00:00:00\n获得离线积分 0"},
      {10, -3, 3600, "离线时长 01:00:00\n有效时长 00:00:00\n获得离线积分 0"},
      {10, 700000, 40 * 86400, "离线时长 960:00:00\n有效时长 960:00:00\n获得离线积分 115200"},
  };
  ASSERT_EQ(SumSave::db_vip_list.at(0).vip_exp, 10);
  for (const Case& c : cases) {
    SumSave::crt_accumulatedrewards.sum_recharge = c.sum_recharge;
    SumSave::db_vip_list.at(0).offlineInterval = c.offlineInterval;
    away(c.away);
    EXPECT_EQ(pay(), c.text);
  }
  send("confirm");
}

TEST_F(OfflineIncome, PointsOfTheTowerAndTheSmallWorldAndAHomeMapThatIsGone) {
  // The tower pays the player's figure for each minute: 60 × 7 = 420. The player is listed twice
  // so that taking the last or the best entry would show, as 540.
  SumSave::crt_Trial_Tower_rank.lists = {{"other", "乙", 3}, {"hero", "甲", 7}, {"hero", "甲", 9}};
  SumSave::crt_world = user_world_vo();
  SumSave::crt_world->World_Lv = 2;
  const int energy = SumSave::crt_world->income();
  // An income of 0 would leave the 灵气 checks below proving nothing.
  ASSERT_GT(energy, 0);
  SumSave::crt_resources.user_map_index = "不存在的地图";
  away(3600);
  EXPECT_EQ(
      pay(),
      fmt::format("离线时长 01:00:00\n有效时长 01:00:00\n获得离线积分 120\n获得试炼积分 420\n获得灵气 {}",
                  energy * 60));
  EXPECT_EQ(held(currency_unit::试炼积分), 420) << "the player's first entry counts";
  EXPECT_EQ(held(currency_unit::灵气), energy * 60);
  send("confirm");
}

// Without a monster there are no 灵珠 or experience lines and the wallet's 灵珠 stay as they were, yet
// kills are still counted and rolled for drops.
TEST_F(OfflineIncome, AHomeMapWithoutItsMonsterPaysItsDropsAlone) {
  db.sql(
      fmt::format("INSERT INTO db_map (map_index, map_name, map_type, ProfitList) VALUES (999, '空谷', 1, "
                  "'{0} 1/1000 {0}')",
                  material));
  ASSERT_TRUE(load());
  prepare();
  SumSave::crt_resources.user_map_index = "空谷";
  // Power equal to map_index × 10000 brings the kill time down to its floor of 7 seconds.
  SumSave::crt_MaxHero.totalPower = 999 * 10000;
  const int64_t pearls = held(currency_unit::灵珠);
  away(700);  // 100 kills of 7 seconds
  // Two hits of the same drop make two lines in the text, while the bag adds them up.
  EXPECT_EQ(pay(rolls(100, 2)),
            "离线时长 00:11:40\n有效时长 00:11:40\n获得离线积分 23\n地图 空谷 收益\n获得 下品噬心魔种 * 1\n"
            "获得 下品噬心魔种 * 1");
  EXPECT_EQ(held(currency_unit::灵珠), pearls);
  EXPECT_EQ(SumSave::crt_bag_resources.count(material), 2);
  send("confirm");
}

TEST_F(OfflineIncome, TheSupremeCardPaysTrialsAndChargesTheChestUnlessSettingSevenSaysNo) {
  Battle_Tool::AddBuff("至尊卡", 1.f, State_List::至尊卡, 24);
  for (const int setting : {0, 1}) {
    // Puts superlative back to 0, so the second round does not start from the 929 charged in the
    // first. It also zeroes the bonuses, so they have to be set after it.
    prepare();
    SumSave::crt_setting.user_setting.at(7) = setting;
    bonus(人物历练, 10);
    bonus(灵珠收益, 25);
    bonus(经验加成, 50);
    const int64_t trials = held(currency_unit::历练);
    const int64_t pearls = held(currency_unit::灵珠);
    const int64_t experience = SumSave::crt_hero.hero_Exp;
    away(7200);
    // The trials are drawn before the map's rolls, so their 1000 heads the script.
    std::vector<int64_t> draws{1000};
    for (const int64_t draw : rolls(929)) draws.push_back(draw);
    // The box shows the part of each bonus beside the amount; the grant pays it.
    EXPECT_EQ(
        pay(draws),
        "离线时长 02:00:00\n有效时长 02:00:00\n获得离线积分 240\n历练收益 1000<color=red> (+100)</color>\n"
        "地图 落霞坡 收益\n灵珠收益 47379<color=red> (+11844)</color>\n"
        "经验收益 27870<color=red> (+13935)</color>");
    EXPECT_EQ(held(currency_unit::历练), trials + 1100);
    // 25% of 47379 is 11844.75; the bonus is cut to 11844 before it is added.
    EXPECT_EQ(held(currency_unit::灵珠), pearls + 59223);
    EXPECT_EQ(SumSave::crt_hero.hero_Exp, experience + 41805);
    EXPECT_EQ(Combat_statistics::superlative, setting == 0 ? 929 : 0) << setting;
  }
  send("confirm");
}

// The time is 7 + 3 × power / (map_index × 10000), never under 7, and plain 7 once the power
// reaches map_index × 10000. For -1000000000 on map 0, 3 × the power wraps to 1294967296, and
// dividing by 0 gives infinity, which becomes 20.
TEST(OfflineFigures, SecondsPerKill) {
  const std::tuple<int, int, float> cases[] = {
      {5000, 2, 7.75f},
      {20000, 2, 7.f},
      {19999, 2, 7.f + 59997.f / 20000.f},
      {0, 2, 7.f},
      {-5000, 2, 7.f},
      {-1, 0, 7.f},                   // −3 / 0 is −infinity
      {-1'000'000'000, 0, 20.f},      // 3 × the power wraps above 0, and over 0 it is +infinity
      {2'000'000'000, 300'000, 7.f},  // 300000 × 10000 wraps below the power
  };
  for (const auto& [power, map_index, per_kill] : cases)
    EXPECT_EQ(seconds_per_kill(power, map_index), per_kill) << power << " " << map_index;
  EXPECT_EQ(offline_kills(7200, 7.75f), 929);
  EXPECT_EQ(offline_kills(0, 7.f), 0);
}

TEST(OfflineFigures, ShownFiguresAndTheCap) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  // Infinity of either sign becomes the type's lowest value, while a finite number that is too
  // large stops at the highest. NaN becomes 0, and fractions are cut towards zero.
  EXPECT_EQ(offline_figure<int>(inf), std::numeric_limits<int>::min());
  EXPECT_EQ(offline_figure<int64_t>(static_cast<double>(inf)), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(offline_figure<int>(-inf), std::numeric_limits<int>::min());
  EXPECT_EQ(offline_figure<int>(1e30f), std::numeric_limits<int>::max());
  EXPECT_EQ(offline_figure<int>(std::nanf("")), 0);
  EXPECT_EQ(offline_figure<int>(11844.75f), 11844);
  EXPECT_EQ(offline_figure<int>(-2.9f), -2);

  db_vip level;
  // The cap is 7200 + 3600 × interval seconds, held between 0 and the highest int; an interval of
  // 1000000 would come to 3600007200.
  const std::pair<int, int> caps[] = {{0, 7200}, {4, 21600}, {-2, 0}, {-3, 0}, {1'000'000, 2'147'483'647}};
  for (const auto& [interval, cap] : caps) {
    level.offlineInterval = interval;
    EXPECT_EQ(offline_cap(&level), cap) << interval;
  }
  EXPECT_EQ(offline_cap(nullptr), 7200);

  const DateTime now = parse<DateTime>("2030-01-01 12:00:00");
  EXPECT_EQ(offline_seconds(now, now - 8000), 8000);
  EXPECT_EQ(offline_seconds(now, now + 60), -60);
  // The difference is held to the range of an int. Wrapping 3000000000 to 32 bits would give
  // -1294967296 and turn a long absence into a clock set back.
  EXPECT_EQ(offline_seconds(now, now - int64_t{3'000'000'000}), std::numeric_limits<int>::max());
  EXPECT_EQ(offline_seconds(now, now + int64_t{3'000'000'000}), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace yunxu
