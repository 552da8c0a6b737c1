// The hero panel with its class switching, and the role panel with its summary and the one rename.
#include "growth/hero/role_summary.h"
#include "growth_hero/growth_fixture.h"
#include "rules/rules/equipment_maker.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Drives the hero panel and the role panel with text commands and checks what the player would
// see: texts, toasts and confirm boxes. The fixture's helpers write a starting state straight into
// the shared SumSave fields, so a test sets it up before the window that has to show it is opened.
// Checks then read the same SumSave fields, and those that follow reload() show what was saved.
// Two rules, the name filter and the buff summary, are also called directly, without a window.
class Heroes : public GrowthTest {
 protected:
  // Sets the list of owned classes and the platform in use separately, so a test can let them
  // disagree. Entries are split by commas, and a class may carry its five platform numbers after a
  // bar or, like 法修 below, have none.
  static void owns(const std::string& classes, DestinyPlatform current) {
    SumSave::crt_hero.hero_value = classes;
    SumSave::crt_hero.tianming_Platform = current;
  }
  /// Picks a class in the picker, by its place in the class table.
  void pick(int place) {
    send("tap panel_hero/bg_main/bag_equips/hero_icon/open_activation");
    send(fmt::format("tap select_hero/Scroll View/Viewport/Content/#{}", place));
  }
  static std::string platform() { return join(SumSave::crt_hero.tianming_Platform, " "); }
  // The start is stored in seconds and the length in minutes. With 30 and 120 the buff began 1800
  // seconds ago and has 90 minutes left.
  static void buff(const std::string& name, int minutes_ago, int minutes, float effect, State_List kind) {
    SumSave::crt_player_buff.player_Buffs[name] = {SumSave::latest_time() - int64_t{minutes_ago} * 60,
                                                   minutes, effect, kind};
  }
};

TEST_F(Heroes, AttributeRowsWriteRangesPercentagesAndTheAttackSpeedBesideWhatIsWorn) {
  SumSave::crt_euqip.push_back(tool_Categoryt::crate_equip("凡铁剑", 3, nullptr));
  crtMaxHeroVO& hero = SumSave::crt_MaxHero;
  hero.DefMax = 35;
  hero.resistance = 12;
  hero.Damage_absorption = 12;
  hero.attack_speed = 90;
  open_panel("panel_hero");
  const std::string rows = text("panel_hero/bg_main/base_info");
  // The line break after 12 in 伤害吸收 matters: it proves that this value carries no percent sign,
  // unlike 异常抗性.
  for (const char* row :
       {"物理防御\n0 - 35", "异常抗性\n12%", "伤害吸收\n12\n", "攻击速度\n1.50s", "魔防加成\n0%"}) {
    EXPECT_THAT(rows, HasSubstr(row));
  }
  EXPECT_TRUE(Node::named("panel_hero").find("bg_main/bag_equips/slots/武器").flag("filled"));
  EXPECT_FALSE(Node::named("panel_hero").find("bg_main/bag_equips/slots/衣服").flag("filled"));
}

TEST_F(Heroes, AWornSlotOpensItsItemWhichCanBeTakenOff) {
  SumSave::crt_euqip.push_back(tool_Categoryt::crate_equip("凡铁剑", 3, nullptr));
  open_panel("panel_hero");
  send("tap panel_hero/bg_main/bag_equips/slots/武器/bag_item");
  EXPECT_EQ(text("panel_equip/bg_main/#0/show_name"), "凡铁剑");
  send("press 卸下");
  EXPECT_TRUE(SumSave::crt_euqip.empty());
  // Together with the empty worn list, this shows that the item moved and was neither lost nor
  // doubled.
  EXPECT_EQ(SumSave::crt_bag.size(), 1u);
}

TEST_F(Heroes, SwitchingKeepsEachClassesPlatformAndIsSaved) {
  owns("剑修|0 1 2 3 4,体修|4 4 0 1 2", {3, 3, 3, 3, 3});
  open_panel("panel_hero");
  pick(1);
  EXPECT_EQ(text("show_hero_info/hero_name"), "体修");
  EXPECT_THAT(text("show_hero_info/Scroll View"), HasSubstr("伤害类型:物理伤害\n生命值:420(每1级 + 42)\n"));
  EXPECT_THAT(send("press 切换角色").toasts, ElementsAre("切换角色 体修 成功"));
  EXPECT_EQ(SumSave::crt_hero.hero_pos, "体修");
  EXPECT_EQ(platform(), "4 4 0 1 2");
  // 剑修 was listed with 0 1 2 3 4 while 3 3 3 3 3 was in use. The switch stored the platform in use
  // under the class being left before it loaded the new one.
  EXPECT_EQ(SumSave::crt_hero.hero_value, "剑修|3 3 3 3 3,体修|4 4 0 1 2");
  EXPECT_EQ(refreshes, 1);

  // Back to the first, and to the current one, which keeps its platform.
  send("tap show_hero_info/close");
  // The picker is still open beneath the class window, so pick() is not needed again.
  send("tap select_hero/Scroll View/Viewport/Content/#0");
  send("press 切换角色");
  send("press 切换角色");
  EXPECT_EQ(platform(), "3 3 3 3 3");
  reload();
  EXPECT_EQ(SumSave::crt_hero.hero_pos, "剑修");
  EXPECT_EQ(platform(), "3 3 3 3 3");
  EXPECT_EQ(SumSave::crt_hero.hero_value, "剑修|3 3 3 3 3,体修|4 4 0 1 2");
}

TEST_F(Heroes, AClassNotOwnedIsRefusedUnlessTheSupremeCardLendsIt) {
  owns("剑修|0 1 2 3 4,法修", {3, 3, 3, 3, 3});
  open_panel("panel_hero");
  pick(3);
  EXPECT_THAT(send("press 切换角色").toasts, ElementsAre("该角色尚未获取"));
  send("tap show_hero_info/close");
  send("tap select_hero/Scroll View/Viewport/Content/#4");
  EXPECT_THAT(send("press 切换角色").toasts, ElementsAre("该角色尚未获取"));
  EXPECT_EQ(SumSave::crt_hero.hero_pos, "剑修");
  EXPECT_EQ(refreshes, 0);

  // A class owned without a platform draws one.
  {
    // The five draws become the platform in this order. The block keeps them to this one switch.
    ScriptedDraws draws{2, 2, 1, 0, 4};
    send("tap show_hero_info/close");
    send("tap select_hero/Scroll View/Viewport/Content/#2");
    send("press 切换角色");
  }
  EXPECT_EQ(platform(), "2 2 1 0 4");

  // Class #4 was refused above; with the card running it is accepted and added to the owned list.
  buff("至尊卡", 0, 60 * 24 * 30, 1.68f, State_List::至尊卡);
  send("tap show_hero_info/close");
  send("tap select_hero/Scroll View/Viewport/Content/#4");
  EXPECT_THAT(send("press 切换角色").toasts, ElementsAre("切换角色 昭月 成功"));
  EXPECT_EQ(SumSave::crt_hero.hero_value, "剑修|3 3 3 3 3,法修|2 2 1 0 4,昭月|0 1 2 3 4");
  EXPECT_EQ(platform(), "0 1 2 3 4");
}

TEST(RoleRules, ANameKeepsChineseLettersDigitsAndUnderscores) {
  EXPECT_EQ(filter_name("Ab_3 中!"), "Ab_3中");
  // Letters and digits of other scripts stay as well; full-width punctuation and the emoji go.
  EXPECT_EQ(filter_name("云墟Ωж٣、。😀"), "云墟Ωж٣");
  EXPECT_EQ(filter_name(""), "");
}

TEST_F(Heroes, TheRoleSummaryCountsDownRunningBuffsAndSumsTheirBonuses) {
  buff("中品经验丹", 30, 120, 1.5f, State_List::经验丹);
  // 43320 minutes less the 1500 gone leaves 41820, which is 29 days and an hour; only whole days
  // are shown.
  buff("月卡", 60 * 24 + 60, 60 * 24 * 30 + 120, 1.5f, State_List::月卡);
  buff("至尊卡", 0, 60, 1.68f, State_List::至尊卡);
  // One minute past its end, so it gets no line. Its effect of 2 would also have raised the 50%
  // for 历练.
  buff("过期历练丹", 61, 60, 2, State_List::历练丹);
  buff("晴空万里", 0, 360, 1, State_List::天气);
  // Index 116 must exist, hence 117 entries. Its 5 is shown as -0.5s, in tenths of a second.
  std::vector<int> bonuses(117);
  bonuses[116] = 5;
  bonuses[100] = 12;
  // The 168% is 50 + 50 + 68 from the three effects above 1. The running 天气 buff adds neither a
  // countdown nor a bonus.
  EXPECT_EQ(buff_summary(SumSave::crt_player_buff.player_Buffs, bonuses),
            " <color=red>中品经验丹: 01:30:00\n </color><color=red>月卡: 29天\n </color>"
            "<color=red>至尊卡: 01:00:00\n </color>"
            "<color=green>[Buff] 经验加成 168%\n </color><color=green>[Buff] 灵珠加成 68%\n </color>"
            "<color=green>[Buff] 历练加成 50%\n </color>"
            "经验加成: 12%\n 人物历练: 0%\n 灵珠收益: 0%\n 装备爆率: 0%\n 装备掉落: 0%\n 宠物获取: 0%\n "
            "寻怪间隔: -0.5s\n 复活次数: 0次\n ");
}

TEST_F(Heroes, TheHeroIsRenamedOnceAfterConfirmingAndTheNameIsSaved) {
  open_panel("panel_Buff");
  ASSERT_TRUE(sees("panel_Buff/bg_main/confirm"));
  send("set panel_Buff/bg_main/InputField Ab_3中!");
  // The field itself drops the full-width mark, before anything is confirmed.
  EXPECT_EQ(Node::named("panel_Buff").find("bg_main/InputField").text("text"), "Ab_3中");
  send("tap panel_Buff/bg_main/confirm");
  send("confirm");
  EXPECT_EQ(SumSave::crt_hero.hero_name, "Ab_3中");
  EXPECT_FALSE(sees("panel_Buff/bg_main/confirm"));
  EXPECT_EQ(refreshes, 1);

  reload();
  EXPECT_EQ(SumSave::crt_hero.hero_name, "Ab_3中");
  EXPECT_EQ(SumSave::crt_hero.hero_material_list[0], 1);
  // The default name may always be left.
  SumSave::crt_hero.hero_name = std::string(default_hero_name);
  EXPECT_TRUE(may_rename());
}

TEST_F(Heroes, TheRenameBoxAsksWithTheNewName) {
  open_panel("panel_Buff");
  send("set panel_Buff/bg_main/InputField 青云");
  send("tap panel_Buff/bg_main/confirm");
  const Answer answer = send("confirm");
  // An assertion that stops the test, since the next lines index the first box.
  ASSERT_EQ(answer.boxes.size(), 1u);
  EXPECT_EQ(answer.boxes[0].title, "提示");
  EXPECT_EQ(answer.boxes[0].text, "确定将角色名称修改为\n青云 ？");
  EXPECT_EQ(text("panel_Buff/bg_main/Five_element_attribute"), "土\n0\n火\n0\n水\n0\n木\n0\n金\n0");
}

}  // namespace
}  // namespace yunxu
