// The hero's screens, skills and artifacts, played as a whole game in its own process: from the login screen,
// into a running fight, and through a restart.
#include "data/records/wallet.h"
#include "support/client.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::StartsWith;

const std::string attributes = "panel_hero/bg_main/base_info";
const std::string skill_text = "panel_skill/bg_main/show_skill/bg_info";

class HeroPlay : public PlayTest {
 protected:
  int64_t saved(currency_unit unit) {
    const Texts amounts = split(db.sql("SELECT value FROM mo_user"), ',');
    return try_parse<int64_t>(amounts.at(to_int(unit))).value();
  }
  std::string attribute_rows() {
    game.send("open panel_hero");
    return game.text(attributes);
  }
};

/// Holds a second class with its own platform, a few currencies and the makings of 天机扇.
const std::string owner_of_two_classes = R"(
  UPDATE mo_user SET value = CONCAT('60000,0,70,', REPEAT('0,', 15));
  UPDATE mo_user_hero SET hero_value = '剑修|0 1 2 3 4,体修|4 4 0 1 2';
  UPDATE mo_user_value SET material_value = '灵木枝 10';
)";

TEST_F(HeroPlay, ClassNameDestinyWeatherAndTheFanChangeTheHeroAndStayAfterARestart) {
  enter_with(owner_of_two_classes);
  const std::string swordsman = attribute_rows();

  // The other class brings its own platform and totals.
  game.send("press 切换职业");
  game.send("press 体修");
  EXPECT_THAT(game.text("panel_hero/bg_main/select_hero/show_hero_info"),
              HasSubstr("生命值:420(每1级 + 42)"));
  EXPECT_THAT(game.send("tap panel_hero/bg_main/select_hero/show_hero_info/crate_btn").toasts,
              ElementsAre("切换角色 体修 成功"));
  EXPECT_NE(game.text(attributes), swordsman);
  game.send("open panel_destinyTower");
  EXPECT_EQ(game.text("panel_destinyTower/tianming_Title"), "天命属性：金 金 土 火 水 ");

  // One rename, shown on the main screen.
  game.send("open panel_Buff");
  game.send("set panel_Buff/bg_main/InputField 云中鹤");
  game.send("press 改名");
  EXPECT_THAT(game.send("confirm").boxes,
              ElementsAre(Field(&Answer::Box::text, "确定将角色名称修改为\n云中鹤 ？")));
  EXPECT_FALSE(game.sees("panel_Buff/bg_main/confirm"));

  // 20 for the destiny, 50 for the weather, and nothing left for another try.
  game.send("open panel_destinyTower");
  EXPECT_THAT(game.send("press 刷新一次").toasts, testing::IsEmpty());
  EXPECT_THAT(game.text("panel_destinyTower"), HasSubstr("持有魔丸：50"));
  game.send("open panel_AstrologyPlatform");
  EXPECT_THAT(game.send("press 切换天象").toasts, ElementsAre("切换成功"));
  const std::string weather = game.text("panel_AstrologyPlatform/information");
  EXPECT_THAT(weather, HasSubstr("剩余时间：360Min"));
  EXPECT_THAT(game.send("press 切换天象").toasts, ElementsAre("魔丸不足"));

  // 天机扇 opens the small world and adds its bonus to the hero.
  const std::string before_fan = attribute_rows();
  game.send("open offect_Artifact");
  game.send("press 宝物");
  game.send("press 天机扇");
  EXPECT_THAT(game.send("tap offect_Artifact/bg_main/artifact_offect/confirm").toasts,
              ElementsAre("小世界开启成功", "激活成功"));
  EXPECT_THAT(game.text("offect_Artifact/bg_main/artifact_offect/confirm"), "升级");
  const std::string with_fan = attribute_rows();
  EXPECT_NE(with_fan, before_fan);

  game.quit();
  EXPECT_EQ(saved(currency_unit::魔丸), 0);
  EXPECT_EQ(saved(currency_unit::灵珠), 10000);
  // The current class is kept with its platform.
  EXPECT_THAT(db.sql("SELECT hero_name, hero_pos FROM mo_user_hero"), StartsWith("云中鹤\t体修|"));
  EXPECT_THAT(db.sql("SELECT hero_value FROM mo_user_hero"), HasSubstr("剑修|0 1 2 3 4"));
  EXPECT_EQ(db.sql("SELECT artifact_value FROM mo_user_artifact"), "天机扇 1,");
  EXPECT_EQ(db.sql("SELECT World_Lv FROM mo_user_world"), "1");
  game.enter();
  EXPECT_THAT(game.text("panel_main"), HasSubstr("云中鹤"));
  EXPECT_EQ(attribute_rows(), with_fan);
  game.send("open panel_AstrologyPlatform");
  EXPECT_EQ(game.text("panel_AstrologyPlatform/information"), weather);
  game.send("open panel_Buff");
  EXPECT_FALSE(game.sees("panel_Buff/bg_main/confirm"));
  game.send("open offect_Artifact");
  game.send("press 宝物");
  EXPECT_THAT(game.text("offect_Artifact/bg_main"), HasSubstr("天机扇Lv.1"));
}

/// Three copies of a skill book from the fights, 历练 for one upgrade, and a second class.
const std::string reader = R"(
  UPDATE mo_user SET value = CONCAT('10000,25,', REPEAT('0,', 16));
  UPDATE mo_user_value SET material_value = '流云剑诀 3';
  UPDATE mo_user_hero SET hero_value = '剑修|0 1 2 3 4,体修|4 4 0 1 2';
)";

TEST_F(HeroPlay, TheRunningFightCastsALearnedSkillAndTakesANewClass) {
  enter_with(reader);
  game.send("open panel_bag");
  game.send("press 材料");
  game.send("tap panel_bag/bg_main/show_bag/Scroll View/Viewport/Content/#0");
  EXPECT_THAT(game.send("press 使用").toasts, ElementsAre("获得技能 流云剑诀", "使用成功"));

  game.send("open panel_skill");
  EXPECT_THAT(game.send("press 升级").toasts, ElementsAre("升级消耗  20流云剑诀等级提升"));
  EXPECT_THAT(game.send("press 升级").toasts, ElementsAre("历练值不足"));
  game.send("press 上阵");
  EXPECT_THAT(game.send("press 1战斗位").toasts, ElementsAre("装载技能成功"));
  game.send("tap panel_skill/bg_main/offect_up_skill/close_button");
  game.send("press 分配");
  game.send("set panel_skill/bg_main/allocation_skill_damage/Slider 30");
  game.send("press 确定");
  EXPECT_THAT(game.text(skill_text), EndsWith("附加内力值 30"));
  EXPECT_THAT(game.text(skill_text), HasSubstr("Lv.2级"));

  // In the fight the skill's icon counts its cooldown down after each cast.
  game.send("open panel_map");
  game.send("press 青石村外");
  game.send("press 进入地图");
  const std::string countdown = "panel_fight/skill_list/attack_skill/skill_offect_item/WaitTime";
  std::string left;
  for (int second = 0; second < 20 && left.empty(); ++second) {
    game.send("wait 1");
    left = game.sees(countdown) ? game.text(countdown) : "";
  }
  EXPECT_THAT(left, testing::MatchesRegex("[0-4]\\.[0-9]S"));

  // The fighter takes the totals of the class it switches to.
  const std::string health = "panel_fight/battle_pos/player_pos/player_battle_attck_item/Slider/Hp_text";
  const int most = try_parse<int>(split(game.text(health), '/').back()).value();
  game.send("open panel_hero");
  game.send("press 切换职业");
  game.send("press 体修");
  game.send("tap panel_hero/bg_main/select_hero/show_hero_info/crate_btn");
  game.send("tap panel_hero/close_button");
  game.send("press 返回战斗");
  EXPECT_GT(try_parse<int>(split(game.text(health), '/').back()).value(), most);

  game.quit();
  EXPECT_EQ(db.sql("SELECT skill_value FROM mo_user_value"), "流云剑诀 2 1 30;");
  EXPECT_EQ(db.sql("SELECT material_value FROM mo_user_value"), "");
  game.enter();
  game.send("open panel_skill");
  EXPECT_THAT(game.text(skill_text), HasSubstr("Lv.2级"));
  EXPECT_THAT(game.text(skill_text), EndsWith("附加内力值 30"));
  EXPECT_THAT(game.text("panel_skill/bg_main/show_skill/btn_list"), HasSubstr("下阵"));
}

}  // namespace
}  // namespace yunxu
