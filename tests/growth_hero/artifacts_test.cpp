// Artifacts: activation, upgrades and their refusal, the card, and the small world that 天机扇 opens.
#include "growth/artifacts/artifact_rules.h"
#include "growth_hero/growth_fixture.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Covers artifacts from the button on their card down to the wallet, the materials, the hero's
// totals and the saved rows. open_card brings up the window, a category and the card of its first
// tile, and press_card_button then activates or upgrades, depending on whether the artifact is
// owned. own and hold set exact balances, so what is left shows what was charged. A last test
// calls artifact_card_text directly, with a made-up record and no window.
class Artifacts : public GrowthTest {
 protected:
  /// Opens the hall's window on a category, and the card of its first tile.
  void open_card(const std::string& category) {
    // The order matters: the category decides which artifact is the first tile, and the tap opens
    // the card that the button belongs to.
    open_window("offect_Artifact");
    send("press " + category);
    send("tap offect_Artifact/bg_main/Scroll View/Viewport/Content/#0");
  }
  static void hold(const std::string& material, int count) {
    // change takes a difference, so the count already held is subtracted first: going from 9 to 14
    // passes 5.
    SumSave::crt_bag_resources.change({{material, count - SumSave::crt_bag_resources.count(material)}});
  }
  static int material(const std::string& name) { return SumSave::crt_bag_resources.count(name); }
  // Returns the record in the shared table itself, so writing to it changes what the window reads.
  // The result of the search is used without a check, so the name has to be in the table.
  static db_artifact_vo& row(const std::string& name) {
    return *ArrayHelper::FindBy(SumSave::db_Artifacts, &db_artifact_vo::arrifact_name, name);
  }
  Answer press_card_button() { return send("tap artifact_offect/confirm"); }
};

TEST_F(Artifacts, TheFanOpensTheSmallWorldAndLevelsUpForItsCost) {
  open_card("宝物");
  EXPECT_EQ(text("artifact_offect/show_name"), "天机扇(未激活)");
  EXPECT_EQ(text("artifact_offect/confirm"), "激活");
  EXPECT_THAT(text("artifact_offect/Scroll View"), HasSubstr("激活条件: \n灵珠 50000\n灵木枝 10\n"));

  own(currency_unit::灵珠, 50000);
  // One short of the 10 needed, while the money is enough. Neither may be taken, so the costs have
  // to be checked together before the first is paid.
  hold("灵木枝", 9);
  EXPECT_THAT(press_card_button().toasts, ElementsAre("激活失败"));
  EXPECT_EQ(held(currency_unit::灵珠), 50000);
  EXPECT_EQ(material("灵木枝"), 9);
  EXPECT_FALSE(SumSave::crt_world);

  hold("灵木枝", 14);
  // Activating this artifact opens the small world first, and that toast comes before the one for
  // the activation.
  EXPECT_THAT(press_card_button().toasts, ElementsAre("小世界开启成功", "激活成功"));
  EXPECT_EQ(held(currency_unit::灵珠), 0);
  EXPECT_EQ(material("灵木枝"), 4);
  ASSERT_TRUE(SumSave::crt_world);
  EXPECT_EQ(SumSave::crt_plant.user_plants.size(), 1u);
  EXPECT_EQ(text("offect_Artifact/bg_main/Scroll View/Viewport/Content/#0"), "天机扇Lv.1");
  EXPECT_EQ(text("artifact_offect/confirm"), "升级");
  // One refresh for the one success; the failed attempt above caused none.
  EXPECT_EQ(refreshes, 1);

  EXPECT_THAT(press_card_button().toasts, ElementsAre("升级失败"));
  EXPECT_EQ(material("灵木枝"), 4);
  own(currency_unit::灵珠, 50000);
  // The upgrade asks for 5 of the material, not the 10 of the activation, and for 50000 灵珠 again.
  // Both end at 0, as the checks after the reload show.
  hold("灵木枝", 5);
  EXPECT_THAT(press_card_button().toasts, ElementsAre("升级成功"));
  EXPECT_EQ(text("artifact_offect/show_name"), "天机扇(Lv.2)");
  EXPECT_EQ(refreshes, 2);

  reload();
  EXPECT_THAT(SumSave::crt_artifact.artifact_list, ElementsAre(NamedCount{"天机扇", 2}));
  ASSERT_TRUE(SumSave::crt_world);
  EXPECT_EQ(SumSave::crt_world->World_Lv, 1);
  EXPECT_EQ(SumSave::crt_plant.user_plants.size(), 1u);
  EXPECT_EQ(held(currency_unit::灵珠), 0);
  EXPECT_EQ(material("灵木枝"), 0);
  // The activation must leave a single world row, also after saving and loading.
  EXPECT_EQ(db.sql("SELECT COUNT(*) FROM mo_user_world"), "1");
}

TEST_F(Artifacts, AnOpenWorldIsNotOpenedAgainAndAnEmptyCostIsFree) {
  open_small_world();
  // A second plant serves as a mark. Opening a world leaves one plant, as the test above shows, so
  // a count of 2 after the activation means that the world was left alone.
  SumSave::crt_plant.user_plants.push_back(SumSave::crt_plant.user_plants.front());
  // An empty need shows as a blank line on the card and costs nothing, so the activation succeeds
  // without any money or material being given.
  row("天机扇").Artifact_open_needs = {""};
  open_card("宝物");
  EXPECT_THAT(text("artifact_offect/Scroll View"), HasSubstr("激活条件: \n\n "));
  EXPECT_THAT(press_card_button().toasts, ElementsAre("激活成功"));
  EXPECT_EQ(SumSave::crt_plant.user_plants.size(), 2u);
  ASSERT_TRUE(save());
  EXPECT_EQ(db.sql("SELECT COUNT(*) FROM mo_user_world"), "1");
}

// Money and material are both in the wallet and bag, so the level of 20 is what stops the upgrade;
// nothing is charged or refreshed.
TEST_F(Artifacts, TheHighestLevelTakesNoMore) {
  SumSave::crt_artifact.artifact_list = {{"轩辕剑", 20}};
  own(currency_unit::灵珠, 1'000'000);
  hold("玄铁矿", 100);
  open_card("神器");
  EXPECT_EQ(text("offect_Artifact/bg_main/Scroll View/Viewport/Content/#0"), "轩辕剑Lv.20");
  EXPECT_THAT(press_card_button().toasts, ElementsAre("已满级"));
  EXPECT_EQ(held(currency_unit::灵珠), 1'000'000);
  EXPECT_EQ(material("玄铁矿"), 100);
  EXPECT_EQ(refreshes, 0);
}

TEST_F(Artifacts, ThePanelAndTheHallsWindowCountTheGuideForAnArtifactAtLevelOne) {
  // No button opens the panel, so the hall's window must count the step too, or the guide would end there.
  SumSave::crt_artifact.artifact_list = {{"轩辕剑", 2}, {"天机扇", 1}};
  SumSave::crt_greenhand.crt_task = 1063;
  // Sets the step's goal to 2, so that the count from the window does not already complete it and
  // the panel's count can be seen as well.
  SumSave::GreenhandGuide_TotalTasks[1063].progress = 2;
  open_window("offect_Artifact").destroy();
  // Two artifacts are owned but the progress is 1: the one at level 2 does not count, although it
  // comes first in the list.
  EXPECT_EQ(SumSave::crt_greenhand.crt_progress, 1);
  open_panel("panel_Artifact");
  // The panel counts the same artifact again, so progress follows each opening and not the number
  // of artifacts.
  EXPECT_EQ(SumSave::crt_greenhand.crt_progress, 2);
}

TEST(ArtifactRules, TheCardShowsEachBonusFromItsLevelAndSkipsBrokenOnes) {
  db_artifact_vo artifact;
  artifact.arrifact_name = "镜";
  artifact.Artifact_MaxLv = 20;
  // The parts are attribute, amount per level and the level from which it works. At level 4 the
  // first gives 20 times 4, so 80, and the second shows 1 times 4, so 4%, but grey because it
  // needs level 5. The entry with two parts and the empty one add no line.
  artifact.arrifact_effects = {"6 20 1", "26 1 5", "0 0 1", "10 15", ""};
  artifact.Artifact_open_needs = {"灵珠 100"};
  // The empty need leaves a blank line before the description.
  artifact.arrifact_needs = {"魔丸 5", ""};
  artifact.Artifact_dec = "照见万物。";
  EXPECT_EQ(artifact_card_text(artifact, 4),
            "<color=green>等级: </color><color=red>4</color>/(Max20)<color=green>\n属性: \n</color>"
            "1级 激活: <color=red>物理攻击 + 80</color>\n"
            "5级 激活: <color=grey>物攻加成 + 4%(未激活)</color>\n"
            "<color=green>开启加成:</color><color=red>生命值 + 0</color>\n"
            "<color=green>\n升级条件: \n</color><color=red>魔丸 5</color>\n\n 照见万物。");
  // At level 0 the card lists the needs for activation, taken from Artifact_open_needs; above
  // level 0 it lists those for an upgrade.
  EXPECT_THAT(artifact_card_text(artifact, 0),
              HasSubstr("激活条件: \n</color><color=red>灵珠 100</color>\n"));
}

}  // namespace
}  // namespace yunxu
