// The loot of kills and offline time, and the equipment it makes, with every draw scripted in order.
#include "platform/core/log.h"
#include "rules/rules/combat_statistics.h"
#include "rules/rules/content_checker.h"
#include "rules/rules/drop_roller.h"
#include "rules/rules/equipment_maker.h"
#include "rules/rules_fixture.h"

namespace yunxu {
namespace {

using enum enum_skill_attribute_list;
using testing::ElementsAre;
using testing::IsEmpty;

// Checks item drops from the chance of a single profit line up to whole kills and offline passes.
// A pass draws which line to try, then its chance, and for a weapon goes on to a quality and pairs
// of affix id and value. The scripts therefore mirror the control flow and must change with any
// reordering of the draws. The fixture supplies a few items and one map in SumSave's shared
// tables, which the tests then alter. The battle statistics are shared state too, so the
// constructor resets them.
class Loot : public RulesTest {
 protected:
  Loot() {
    item("木剑", "武器", 10, 20);
    item("灵草", "材料", 1, 0);
    item("玉", "材料", 1, 0);
    // This row exists but has an unknown kind, which sets it apart from 铁剑, a name with no row at
    // all.
    item("怪", "不存在的种类", 1, 0);
    user_map_vo& map = SumSave::db_maps.emplace_back();
    map.map_index = 1;
    map.map_name = "山门";
    map.map_type = MapKind::ordinary;
    // The first word of a line names the drop, so the second line yields 木剑 although it ends in
    // 铁剑.
    map.ProfitList = "灵草 10/10 灵草&木剑 10/10 铁剑";
    SumSave::crt_resources.user_map_index = "山门";
    monster.map_index = 1;
    monster.Monster_Lv = 1;
    Combat_statistics::Init();
    // Init leaves the chest's charge as it was, so it needs a reset of its own. A charge left by
    // an earlier test could make a chest due here.
    Combat_statistics::superlative = 0;
    ConfigBattle::Instance();
  }
  static void item(const std::string& name, const std::string& kind, int price, int need_lv) {
    Bag_Base_VO& row = SumSave::db_stditems.emplace_back();
    row.Name = name;
    row.StdMode = kind;
    row.price = price;
    row.need_lv = need_lv;
  }
  static user_map_vo& map() { return SumSave::db_maps[0]; }
  /// A due supreme chest.
  static void chest_due() {
    // The seventh number is the charge a chest needs, so a charge of 1 is enough.
    SumSave::base_setting = {0, 0, 0, 0, 0, 0, 1};
    Combat_statistics::superlative = 1;
  }

  crtMaxHeroVO monster;
};

TEST_F(Loot, TheChanceOfALine) {
  struct Case {
    const char* line;
    int state;
    int drop_rate;
    int64_t draw;
    bool hits;
  };
  // In state 2 a draw below the numerator hits: 5/10 takes 4 but not 5, and a bonus of 50 still
  // leaves 3/20 missing on 3. In state 1 the bonus counts: 1/1000 with 30 hits on 30 and misses on
  // 31. Even with -50, a draw of 0 hits.
  const Case cases[] = {
      {"灵草 5/10 灵草", 1, 0, 0, true},     {"灵草 5/10 灵草", 1, 0, 1, false},
      {"灵草 5/10 灵草", 2, 0, 4, true},     {"灵草 5/10 灵草", 2, 0, 5, false},
      {"灵草 1/1000 灵草", 1, 30, 30, true}, {"灵草 1/1000 灵草", 1, 30, 31, false},
      {"灵草 3/20 灵草", 1, 50, 1, true},    {"灵草 3/20 灵草", 1, 50, 2, false},
      {"灵草 1/100 灵草", 1, -50, 0, true},  {"灵草 3/20 灵草", 2, 50, 3, false},
      {"灵草 1/1 别的名字", 2, 0, 0, true},
  };
  for (const Case& c : cases) {
    bonus(装备爆率, c.drop_rate);
    const ScriptedDraws draws{c.draw};
    const auto hit = ConfigBattle::Obtain_ProfitList(c.line, c.state);
    EXPECT_EQ(hit.has_value(), c.hits) << c.line << " " << c.draw;
    if (hit) {
      EXPECT_EQ(*hit, "灵草");
    }
  }
  // Nothing is scripted because a malformed line is rejected before its chance is drawn. Two
  // words, four words, a chance without a slash or with a letter, and an empty line all give no
  // value.
  const ScriptedDraws none{};
  for (const char* malformed : {"灵草 1/1", "灵草 1 灵草", "灵草 1/1 灵草 灵草", "灵草 a/1 灵草", ""})
    EXPECT_FALSE(ConfigBattle::Obtain_ProfitList(malformed, 2)) << malformed;
}

TEST_F(Loot, QualityDraws) {
  // A normal monster takes one draw: 23390 still gives 1, 23391 gives 2, and 99991 gives 7. A boss
  // takes a second draw: after a first of 0, a 9 gives 7 and a 10 gives 4, where a normal monster
  // would get 1.
  const std::tuple<bool, std::vector<int64_t>, int> cases[] = {
      {false, {0}, 1},     {false, {23390}, 1},    {false, {23391}, 2},    {false, {43391}, 3},
      {false, {99990}, 6}, {false, {99991}, 7},    {false, {100000}, 7},   {true, {0, 10}, 4},
      {true, {0, 9}, 7},   {true, {95000, 50}, 6}, {true, {23001, 99}, 4}, {true, {99601, 99}, 7},
  };
  for (const auto& [boss, values, quality] : cases) {
    const ScriptedDraws draws(values);
    EXPECT_EQ(tool_Categoryt::Quality(boss), quality) << values[0];
  }
}

TEST_F(Loot, NewEquipmentHasOneAffixForEachStepOfItsQuality) {
  {
    // Quality 1: the first affix, id 1 to 8, its value from [need_lv + 5, 2 × need_lv + 10), ten times for 7.
    const ScriptedDraws draws{0, 7, 44};
    EXPECT_EQ(tool_Categoryt::crate_equip("木剑", 1, nullptr)->User_value, "木剑 0 1 7 440 0");
  }
  {
    // After the unused quality draw come seven pairs of id and value. Ids 8 and 9 store ten times
    // their draw, so 9 with 15 becomes 150, while 19 with 3 stays 3.
    const ScriptedDraws draws{0, 3, 30, 9, 15, 8, 5, 19, 3, 29, 5, 24, 4, 34, 15};
    const ItemPtr sword = tool_Categoryt::crate_equip("木剑", 7, nullptr);
    EXPECT_EQ(sword->User_value, "木剑 0 7 3,9,8,19,29,24,34 30,150,50,3,5,4,15 0");
    EXPECT_EQ(sword->price, 10);
  }
  {
    const ScriptedDraws draws{50000};
    EXPECT_EQ(tool_Categoryt::crate_equip("木剑", 0, nullptr)->User_value, "木剑 0 0 0");
  }
  {
    // With -1 the draw decides: 23391 gives quality 2, so two pairs follow.
    const ScriptedDraws draws{23391, 2, 25, 14, 3};
    EXPECT_EQ(tool_Categoryt::crate_equip("木剑", -1, nullptr)->User_value, "木剑 0 2 2,14 25,3 0");
  }
  // A level at the end of the range holds its values there instead of wrapping into negatives.
  item("天剑", "武器", 10, std::numeric_limits<int>::max());
  // The lower bound need_lv + 5 is already past the int limit. The second value, 1073741000 × 10,
  // would pass it as well.
  const ScriptedDraws draws{0, 8, 2'147'483'647, 9, 1'073'741'000};
  EXPECT_EQ(tool_Categoryt::crate_equip("天剑", 2, nullptr)->User_value,
            "天剑 0 2 8,9 2147483647,2147483647 0");
}

// Draws of one pass: the line, its chance, and for equipment its quality and affixes.
TEST_F(Loot, AKillRollsTheMainDropsAndTheIndependentOnes) {
  map().Independent_Drop = "玉 1/2 玉";
  // The auto-sale limit is one below the sword's quality of 3, so the sword is kept.
  SumSave::crt_setting.user_setting[0] = 2;
  bonus(鞭尸概率, 50);
  // A 49 against the chance of 50 wins a second pass. In each pass the main list makes its draws
  // before the independent one, and a miss ends a line with no quality draw.
  const ScriptedDraws draws{49,                               // 鞭尸
                            1,  0, 50000, 1, 30, 8, 3, 9, 4,  // 木剑, 完美
                            0,  0,                            // 玉
                            0,  1,                            // 灵草 misses
                            0,  1};                           // 玉 misses
  const auto log = ConfigBattle::LoadSetting(monster, 1);
  ASSERT_TRUE(log);
  EXPECT_THAT(*log, ElementsAre("获得 完美 木剑", "获得 玉 * 1"));
  EXPECT_THAT(toasts, ElementsAre("鞭尸成功"));
  ASSERT_EQ(SumSave::crt_bag.size(), 1u);
  EXPECT_EQ(SumSave::crt_bag[0]->User_value, "木剑 0 3 1,8,9 30,30,40 0");
  EXPECT_EQ(SumSave::crt_resources.bag_value, "木剑 0 3 1,8,9 30,30,40 0;");
  EXPECT_EQ(SumSave::crt_bag_resources.GetData(), "玉 1");
  EXPECT_EQ(Combat_statistics::bag, 1);
  EXPECT_EQ(ConfigBattle::Calculations(), *log);

  // No map has index 9, so there is no log at all, unlike the empty log of a kill that drops
  // nothing.
  monster.map_index = 9;
  EXPECT_FALSE(ConfigBattle::LoadSetting(monster, 1));
}

TEST_F(Loot, DroppedEquipmentIsKeptSoldOrThrownAway) {
  struct Case {
    int auto_sale;
    int bag_places;
    std::vector<std::string> log;
    int64_t pearls;
    std::size_t in_bag;
  };
  // The sword has quality 3, so a limit of 3 sells it and 2 keeps it. Bag room comes first: with 0
  // places even a limit of 3 throws it away. The log shows the price of 10, while the bonus of 50
  // brings 15 into the wallet.
  const Case cases[] = {
      {3, 120, {"过滤 完美 木剑", "过滤 收益 灵珠 + 10"}, 15, 0},
      {2, 120, {"获得 完美 木剑"}, 0, 1},
      {3, 0, {"丢弃 完美 木剑"}, 0, 0},
      {0, 0, {"丢弃 完美 木剑"}, 0, 0},
  };
  bonus(灵珠收益, 50);
  for (const Case& c : cases) {
    SumSave::crt_bag.clear();
    SumSave::crt_user_unit.Init("0,0,0,");
    SumSave::crt_setting.user_setting[0] = c.auto_sale;
    SumSave::crt_resources.pages[0] = c.bag_places;
    const ScriptedDraws draws{1, 0, 50000, 1, 30, 8, 3, 9, 4};
    EXPECT_THAT(*ConfigBattle::LoadSetting(monster, 1), testing::ElementsAreArray(c.log)) << c.auto_sale;
    EXPECT_EQ(held(currency_unit::灵珠), c.pearls) << c.auto_sale;
    EXPECT_EQ(SumSave::crt_bag.size(), c.in_bag) << c.auto_sale;
  }
  // Each case counts one piece, the sold and thrown-away ones included.
  EXPECT_EQ(Combat_statistics::bag, 4);
}

TEST_F(Loot, ASupremeChestMakesTheNextDropItsPrize) {
  chest_due();
  {
    // The drawn 50000 would mean quality 3, but the chest lifts the sword to 6, so six affix pairs
    // follow instead of three.
    const ScriptedDraws draws{1, 0, 50000, 1, 30, 8, 3, 9, 4, 24, 3, 19, 4, 29, 5};
    EXPECT_THAT(*ConfigBattle::LoadSetting(monster, 1), ElementsAre("获得 神话 木剑"));
  }
  EXPECT_THAT(toasts, ElementsAre("宝箱生效,获得 <color=yellow>神话</color> 木剑"));
  EXPECT_EQ(Combat_statistics::superlative, 0);
  EXPECT_EQ(SumSave::crt_needlist.map_count(Combat_statistics::chest_counter), 1);

  chest_due();
  {
    // A material uses up the chest too, and its amount stays 1.
    const ScriptedDraws draws{0, 0};
    EXPECT_THAT(*ConfigBattle::LoadSetting(monster, 1), ElementsAre("获得 灵草 * 1"));
  }
  EXPECT_THAT(toasts, ElementsAre(testing::_, "宝箱生效,获得 灵草"));
  EXPECT_EQ(SumSave::crt_bag_resources.GetData(), "灵草 1");
  EXPECT_EQ(SumSave::crt_needlist.map_count(Combat_statistics::chest_counter), 2);

  // Not in a daily dungeon, nor offline; equipment only where the map's kind lets it.
  chest_due();
  map().map_type = MapKind::daily_dungeon;
  {
    const ScriptedDraws draws{0, 0};
    ConfigBattle::LoadSetting(monster, 1);
  }
  map().map_type = MapKind::boss;
  {
    const ScriptedDraws draws{1, 0, 50000, 1, 30, 8, 3, 9, 4};
    EXPECT_THAT(*ConfigBattle::LoadSetting(monster, 1), ElementsAre("获得 完美 木剑"));
  }
  {
    const ScriptedDraws draws{1, 0, 50000, 1, 30, 8, 3, 9, 4, 0, 0};
    EXPECT_THAT(ConfigBattle::Offline(2), ElementsAre("获得 完美 木剑", "获得 灵草 * 1"));
  }
  EXPECT_EQ(Combat_statistics::superlative, 1);
  EXPECT_EQ(toasts.size(), 2u);
}

TEST_F(Loot, OfflineRollsOnTheHomeMap) {
  {
    // Three passes of line and chance. The second misses on 9 although the line reads 10/10, so
    // two drops remain.
    const ScriptedDraws draws{0, 0, 0, 9, 0, 0};
    EXPECT_THAT(ConfigBattle::Offline(3), ElementsAre("获得 灵草 * 1", "获得 灵草 * 1"));
  }
  const ScriptedDraws none{};
  EXPECT_THAT(ConfigBattle::Offline(-4), IsEmpty());
  SumSave::crt_resources.user_map_index = "失传的地图";
  EXPECT_THAT(ConfigBattle::Offline(3), IsEmpty());
}

TEST_F(Loot, LinesThatCannotDropDropNothing) {
  map().ProfitList = "铁剑 10/10 铁剑&怪 10/10 怪&坏的行";
  // 铁剑 and 怪 pass their chance and then fail to become items. The malformed third line takes only
  // the draw that picks it, hence five draws for three passes.
  const ScriptedDraws draws{0, 0, 1, 0, 2};
  EXPECT_THAT(*ConfigBattle::LoadSetting(monster, 3), IsEmpty());
  EXPECT_THAT(toasts, IsEmpty());
}

TEST_F(Loot, DroppedMaterialsCountTheirGuideTask) {
  item("缚魂玉", "材料", 1, 0);
  map().ProfitList = "缚魂玉 10/10 缚魂玉";
  SumSave::GreenhandGuide_TotalTasks = {{1065, {}}};
  SumSave::GreenhandGuide_TotalTasks.find(1065)->progress = 9;
  SumSave::crt_greenhand.crt_task = 1065;
  const ScriptedDraws draws{0, 0, 0, 0};
  ConfigBattle::LoadSetting(monster, 2);
  EXPECT_EQ(SumSave::crt_greenhand.crt_progress, 2);
}

TEST_F(Loot, TheCheckerNamesTheLinesThatCannotWork) {
  Texts lines;
  set_log_sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::error) lines.emplace_back(line);
  });
  // The four lines are a valid one, one whose names differ, one whose name has no item, and one
  // that cannot be split. The single malformed entry of 孤峰 gives no message.
  map().ProfitList = "灵草 1/2 灵草&木剑 1/2 铁剑&铁剑 1/2 铁剑&坏的行";
  user_map_vo& single = SumSave::db_maps.emplace_back();
  single.map_name = "孤峰";
  single.ProfitList = "坏的行";
  Battle_Tool::tool_map();
  // The sink captures a local list by reference, so it has to be removed before the test returns.
  set_log_sink({});
  EXPECT_THAT(lines, ElementsAre("配表错误 山门 木剑 1/2 铁剑", "连接错误 与数据库关联错误山门 铁剑 1/2 铁剑",
                                 "山门 坏的行"));
}

}  // namespace
}  // namespace yunxu
