// The achievement book: its groups, the rows and cards of each stage, and the claim of a stage once.
#include "data/records/sum_save.h"
#include "frame/ui/ui_manager.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* book = "panel_achievement/achievementList/Viewport/Content";
constexpr const char* card = "panel_achievement/show_offect";

/// Places in the book of the shipped table: group 1's button, its eight rows, group 2's button, its rows.
enum Place { growth = 0, level, online, kills, bosses, growth_pets = 8, special = 9, deaths, released };

class Achievements : public DataTest {
 protected:
  Achievements() { EXPECT_TRUE(load()); }

  void open() {
    UI_Manager::I().TogglePanel(Panel_List::panel_main, true);
    step();
    send("open panel_achievement");
  }
  /// A row's text; its stage and bar stand under it.
  std::string row(int place) { return text(fmt::format("{}/#{}/info", book, place)); }
  static Node row_node(int place) {
    return Node::named("panel_achievement").find("achievementList/Viewport/Content").child(place);
  }
  /// Whether the row shows its next stage as reached and waiting to be claimed.
  static bool ready(int place) { return row_node(place).flag("ready"); }
  Answer tap(int place) { return send(fmt::format("tap {}/#{}", book, place)); }
  Answer claim(int place) {
    tap(place);
    return send("tap panel_achievement/show_offect/btn_list/btn_item");
  }
  static void count(Achieve_collect counter, int64_t amount) {
    SumSave::crt_achievement.increase_date_Exp(counter, amount);
  }
  static int64_t stage(Achieve_collect counter) {
    return SumSave::crt_achievement.user_achievements_lv.value_or(enum_name(counter), -1);
  }
};

TEST_F(Achievements, GroupsOpenOneAtATimeWithTheirRowsRefreshed) {
  open();
  EXPECT_EQ(text(book), "成长成就\n特殊成就");
  tap(growth);
  EXPECT_EQ(row(level), "修为十级 (1/10)") << "the book counts the hero's level";
  EXPECT_EQ(row(online), "闭关初试 (0/60)");
  EXPECT_THAT(text(book), StartsWith("成长成就\n修为十级 (1/10)\n阶段 1/5\n闭关初试 (0/60)"));
  // Tapping the open group closes it; opening it again shows what has been counted since.
  tap(growth);
  EXPECT_EQ(text(book), "成长成就\n特殊成就");
  count(Achieve_collect::在线时间, 25);
  tap(growth);
  EXPECT_EQ(row(online), "闭关初试 (25/60)");
  // The other group closes the first.
  tap(special);
  EXPECT_FALSE(sees(fmt::format("{}/#{}", book, online)));
  EXPECT_EQ(row(deaths), "虽败犹荣 (0/1)");
  // A level gained while the book is closed is counted when it opens again.
  send("tap offect_list/close_button");
  SumSave::crt_hero.hero_Lv = 12;
  send("open panel_achievement");
  tap(growth);
  EXPECT_EQ(row(level), "修为十级 (12/10)");
}

TEST_F(Achievements, AStageIsClaimedOnceFromItsThresholdAndTheCardListsWhatItGave) {
  const int coins = SumSave::crt_bag_resources.count("命运金币");
  count(Achieve_collect::在线时间, 59);
  count(Achieve_collect::击杀怪物, 100);
  open();
  tap(growth);
  tap(online);
  EXPECT_EQ(text(card), "在线时间\n成长成就 在线时间\nLv1.成就阶段 59/60\n关闭\n领取");
  EXPECT_FALSE(ready(online));
  EXPECT_TRUE(ready(kills)) << "a reached stage stands out until it is claimed";
  EXPECT_THAT(send("tap panel_achievement/show_offect/btn_list/btn_item").toasts,
              ElementsAre("未达到领取条件"));
  count(Achieve_collect::在线时间, 1);
  const Answer paid = send("tap panel_achievement/show_offect/btn_list/btn_item");
  EXPECT_THAT(paid.toasts, ElementsAre("领取 命运金币X1 成功"));
  EXPECT_EQ(SumSave::crt_bag_resources.count("命运金币"), coins + 1);
  EXPECT_FALSE(sees(card)) << "the card closes after a claim";
  EXPECT_EQ(row(online), "闭关渐久 (60/600)");
  EXPECT_FALSE(ready(online)) << "claimed, the row waits for its next stage";
  EXPECT_THAT(claim(online).toasts, ElementsAre("未达到领取条件"));
  EXPECT_EQ(SumSave::crt_bag_resources.count("命运金币"), coins + 1);
  send("tap panel_achievement/show_offect/btn_list/close_card");

  // An attribute stage reaches the hero's totals at once.
  const int attack = SumSave::crt_MaxHero.damageMax;
  EXPECT_THAT(claim(kills).toasts, ElementsAre("获得 物理攻击+10"));
  EXPECT_EQ(SumSave::crt_MaxHero.damageMax, attack + 10);
  tap(kills);
  EXPECT_EQ(text(card),
            "击杀怪物\n成长成就 击杀怪物\n(已领取)获得 物理攻击+10\nLv2.成就阶段 100/1000\n关闭\n领取");
  send("tap panel_achievement/show_offect/btn_list/close_card");
  EXPECT_FALSE(sees(card));

  // What is claimed is saved, and stays claimed after a restart.
  EXPECT_TRUE(save());
  EXPECT_THAT(db.sql("SELECT achieve_lvs FROM mo_user_achieve"), HasSubstr("在线时间 1"));
  EXPECT_TRUE(load());
  EXPECT_EQ(stage(Achieve_collect::在线时间), 1);
  EXPECT_EQ(stage(Achieve_collect::击杀怪物), 1);
  open();
  tap(growth);
  EXPECT_EQ(row(online), "闭关渐久 (60/600)");
  EXPECT_EQ(row(kills), "斩千妖 (100/1000)");
}

TEST_F(Achievements, AfterTheLastStageTheRowSaysMaxAndNothingMoreIsPaid) {
  count(Achieve_collect::放生宠物, 30);
  open();
  tap(special);
  const auto claimable = [] {
    return Node::named("panel_achievement").find("show_offect/btn_list/btn_item").flag("available");
  };
  tap(released);
  EXPECT_TRUE(claimable());
  send("tap panel_achievement/show_offect/btn_list/close_card");
  const Texts toasts[] = {{"获得 幸运+1"}, {"领取 命运金币X5 成功"}, {"获得 幸运+2"}, {"当前阶段已满"}};
  for (const Texts& expected : toasts) EXPECT_EQ(claim(released).toasts, expected);
  EXPECT_EQ(row(released), "放生无量 (30/Max)");
  EXPECT_FALSE(claimable()) << "the card of a finished row, still open, has nothing to claim and looks so";
  EXPECT_EQ(text(card),
            "放生宠物\n特殊成就 放生宠物\n(已领取)获得 幸运+1\n(已领取)获得 命运金币X5\n(已领取)获得 "
            "幸运+2\n关闭\n领取");
  EXPECT_EQ(stage(Achieve_collect::放生宠物), 3);
}

// A row's bar and stage follow the numbers of its text, and a row with every stage claimed is finished: a
// full bar whatever its counter, its last stage, and nothing to claim. The head counts the group's claimed
// stages.
TEST_F(Achievements, ARowsBarAndStageFollowItsCounterToTheEnd) {
  const std::string counter = enum_name(Achieve_collect::在线时间);
  const struct {
    std::optional<int64_t> claimed;  // none: no level entry
    int64_t progress;
    std::string text, stage;
    double fraction;
    bool ready, finished;
  } cases[] = {
      // Until a stage is claimed the row counts from nothing, and its bar with it; the stage waits all the
      // same.
      {std::nullopt, 60, "闭关初试 (0/60)", "阶段 1/5", 0, true, false},
      {0, 25, "闭关初试 (25/60)", "阶段 1/5", 25.0 / 60, false, false},
      {0, 60, "闭关初试 (60/60)", "阶段 1/5", 1, true, false},
      {1, 300, "闭关渐久 (300/600)", "阶段 2/5", 0.5, false, false},
      {4, 29999, "闭关不朽 (29999/30000)", "阶段 5/5", 29999.0 / 30000, false, false},
      {5, 45000, "闭关不朽 (45000/Max)", "阶段 5/5", 1, false, true},
      {5, 10, "闭关不朽 (10/Max)", "阶段 5/5", 1, false, true},
  };
  open();
  tap(growth);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SumSave::crt_achievement.user_achievements[counter] = c.progress;
    SumSave::crt_achievement.user_achievements_lv.erase(counter);
    if (c.claimed) SumSave::crt_achievement.user_achievements_lv[counter] = *c.claimed;
    tap(growth);
    tap(growth);
    EXPECT_EQ(row(online), c.text);
    EXPECT_EQ(text(fmt::format("{}/#{}/stage", book, online)), c.stage);
    EXPECT_DOUBLE_EQ(row_node(online).number("fraction"), c.fraction);
    EXPECT_EQ(ready(online), c.ready);
    EXPECT_EQ(row_node(online).flag("finished"), c.finished);
    const int claimed = c.claimed.value_or(0);
    EXPECT_THAT(text("panel_achievement/standing/group_1"),
                HasSubstr(fmt::format("阶段 {}/39\n", claimed + stage(Achieve_collect::技能数量))));
    EXPECT_THAT(text("panel_achievement/standing/group_1/rows"),
                EndsWith(c.finished ? "圆满 1/8" : "圆满 0/8"));
    const Property marks = Node::named("panel_achievement").find("standing/group_1").get("marks");
    ASSERT_TRUE(std::holds_alternative<Texts>(marks));
    EXPECT_EQ(std::get<Texts>(marks).at(online - 1), c.finished ? "finished" : c.ready ? "ready" : "");
  }
  EXPECT_THAT(claim(online).toasts, ElementsAre("当前阶段已满")) << "a finished row has nothing to claim";
}

TEST_F(Achievements, AStageOfAnUnknownKindOrFormIsNotClaimed) {
  db.sql(
      "UPDATE db_achieve SET achieve_reward = '9 命运金币 1|1 0 100|1 17 1|1 0 2000' WHERE achieve_value = "
      "'死亡';"
      "UPDATE db_achieve SET achieve_reward = '2 命运金币|2 命运金币 3|1 9 20|2 绝世碎片 10|1 100 5' "
      "WHERE achieve_value = '在线时间';");
  EXPECT_TRUE(load());
  count(Achieve_collect::死亡, 1);
  count(Achieve_collect::在线时间, 60);
  const int coins = SumSave::crt_bag_resources.count("命运金币");
  open();
  tap(special);
  EXPECT_THAT(claim(deaths).toasts, ElementsAre("该阶段奖励有误，暂不可领取"));
  send("tap panel_achievement/show_offect/btn_list/close_card");
  tap(growth);
  EXPECT_THAT(claim(online).toasts, ElementsAre("该阶段奖励有误，暂不可领取"));
  EXPECT_EQ(stage(Achieve_collect::死亡), 0);
  EXPECT_EQ(stage(Achieve_collect::在线时间), 0);
  EXPECT_EQ(SumSave::crt_bag_resources.count("命运金币"), coins);
}

TEST_F(Achievements, TheBookCountsItsOwnKillEntryAndTheGuideOfAThousandKills) {
  SumSave::crt_achievement.user_achievements.erase("击杀怪物");
  SumSave::GreenhandGuide_TotalTasks[1060].progress = 1;
  SumSave::crt_greenhand.crt_task = 1060;
  SumSave::crt_greenhand.crt_progress = 0;
  open();
  EXPECT_EQ(SumSave::crt_achievement.user_achievements.value_or("击杀怪物", -1), 0);
  EXPECT_EQ(SumSave::crt_greenhand.crt_progress, 0);
  count(Achieve_collect::击杀怪物, 1000);
  step();
  EXPECT_EQ(SumSave::crt_greenhand.crt_progress, 1);
  EXPECT_THAT(news().toasts, IsEmpty());
}

}  // namespace
}  // namespace yunxu
