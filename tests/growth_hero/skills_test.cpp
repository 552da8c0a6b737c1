// The skill screen: listing, upgrading, the loadout and the internal force, played through the screen.
#include "growth/skills/skill_rules.h"
#include "growth_hero/growth_fixture.h"
#include "rules/rules/owned_texts.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Plays the skill screen through its buttons and checks the owned skills in SumSave, the texts and
// the toasts. Tests fill SumSave::crt_skills first and then open the panel, which lists them by
// kind and page and acts on the chosen one. Upgrades, slots and internal force all end up in the
// text form of each skill, which is compared again after reload() to show that it was saved. The
// cost and description rules are tested on their own, with skills built by hand.
class Skills : public GrowthTest {
 protected:
  // Adds a new entry on each call, even for a name already owned; the paging test uses this to get
  // thirteen. The pointer returned is the one in the list, so changes through it reach the
  // screen's data.
  static SkillPtr learn(const std::string& name, int level = 1) {
    SkillPtr skill = tool_Categoryt::crate_skill(name, true);
    skill->set_level(level);
    SumSave::crt_skills.push_back(skill);
    return skill;
  }
  // The name must have been learned: the result of the search is dereferenced without a check.
  static const base_skill_vo& owned(const std::string& name) {
    return **ArrayHelper::Find(SumSave::crt_skills,
                               [&](const SkillPtr& skill) { return skill->skillname == name; });
  }
  // Each text holds name, level, slot and internal force, so "裂空斩 1 0 60" is level 1, in no slot,
  // with 60 force.
  static Texts owned_texts() {
    return ArrayHelper::Select(SumSave::crt_skills,
                               [](const SkillPtr& skill) { return skill->User_value(); });
  }
};

TEST(SkillRules, UpgradeCostCountsTheLevelsOfEveryOwnedSkillOfTheKind) {
  const auto owned = [](std::vector<std::pair<int, int>> kinds_and_levels) {
    // The qualified name is needed because the fixture class Skills hides the list type of the
    // same name here.
    yunxu::Skills skills;
    for (const auto& [kind, level] : kinds_and_levels) {
      auto skill = std::make_shared<base_skill_vo>();
      skill->skill_type = kind;
      skill->user_values = {"s", to_text(level), "0", "0"};
      skills.push_back(skill);
    }
    return skills;
  };
  struct Case {
    std::vector<std::pair<int, int>> skills;
    int cost;
  };
  // The first skill is the one raised; skills of another kind do not count.
  for (const Case& example :
       {Case{{{1, 3}, {1, 7}}, 800}, Case{{{1, 10}}, 57600}, Case{{{1, 3}, {1, 5}}, 640},
        Case{{{2, 3}, {1, 5}, {2, 0}}, 240}, Case{{{1, 60}, {1, 60}}, 2147483647}}) {
    const yunxu::Skills skills = owned(example.skills);
    EXPECT_EQ(upgrade_cost(*skills.front(), skills), example.cost) << skills.front()->level();
  }
}

TEST(SkillRules, ADescriptionShowsWhatTheSkillDoesAtItsLevel) {
  base_skill_vo skill;
  skill.skillname = "裂空斩";
  skill.skill_type = 1;
  skill.skill_damage_type = 2;
  skill.skill_max_lv = 10;
  skill.skill_life = 2;
  skill.skill_spell = 7;
  skill.skill_cd = 2.5f;
  skill.skill_damage = 150;
  skill.skill_power = 10;
  skill.skill_open_type = {6, 116};
  skill.skill_open_value = {40, 7};
  skill.skill_pos_type = {26};
  skill.skill_pos_value = {10};
  skill.user_values = {"裂空斩", "3", "1", "0"};
  // At level 3 the damage is 150 + 3 × 10 = 180%. The effects scale by 3 of 10 levels: 40 gives
  // 12, and 7 gives 2.1, shown as 2. The cost is passed in and not worked out here, and the
  // slotted bonus is not listed for this kind.
  EXPECT_EQ(skill_description(skill, 640),
            "裂空斩\nLv.3级\n技能属性 <color=red>火</color>\n消耗法力 7%\n技能cd 3秒\n"
            "对目标造成 180%<color=red>魔法</color>伤害\n<color=green>升级需要 640历练值\n</color>"
            "<color=yellow>激活特效 \n</color>物理攻击 + 12(Max 40)\n寻怪间隔 + 2/10s(Max 7)\n"
            "<color=red>附加内力值 0</color>");

  // A secret manual at its highest level: the slotted bonuses and the skills it grants, and no cost.
  skill.skill_type = 2;
  skill.skill_life = 100;
  skill.skill_open_type = {};
  skill.skill_need_state = {{5, "崩山拳"}};
  // Level 10 equals skill_max_lv, so 已满级 takes the place of the cost and the slotted bonus reaches
  // its full 10%.
  skill.user_values = {"裂空斩", "10", "0", "0"};
  EXPECT_EQ(
      skill_description(skill, 0),
      "裂空斩\nLv.10级\n<color=red>已满级\n</color><color=yellow>上阵特效 \n</color>物攻加成 + 10%(Max 10)\n"
      "<color=yellow>等级特效 \n</color>5级 激活 崩山拳\n");
}

TEST_F(Skills, NoSkillOfAKindShowsAnEmptyPageAndNoActions) {
  open_panel("panel_skill");
  EXPECT_EQ(text("panel_skill/bg_main/show_skill"), "请学习技能");
  EXPECT_FALSE(sees("panel_skill/bg_main/item_list/page_info"));
  // attempt hands back the error for checking, as the missing button is the expected result.
  EXPECT_THAT(attempt("press 上阵").error, HasSubstr("no reachable button"));
}

TEST_F(Skills, ThirteenSkillsTakeTwoPagesAndThePageWrapsAround) {
  // One more than the twelve that fit on a page.
  for (int i = 0; i < 13; ++i) learn("裂空斩");
  open_panel("panel_skill");
  EXPECT_EQ(send("texts panel_skill/bg_main/item_list/list").texts.size(), 12u);
  EXPECT_EQ(text("panel_skill/bg_main/item_list/page_info"), "下一页1 / 2");
  send("tap panel_skill/bg_main/item_list/page_info");
  EXPECT_THAT(send("texts panel_skill/bg_main/item_list/list").texts, ElementsAre("裂空斩"));
  EXPECT_EQ(text("panel_skill/bg_main/item_list/page_info"), "下一页2 / 2");

  // A kind with one page shows nothing on the second until the page is turned.
  learn("太上感应篇");
  send("press 秘笈");
  EXPECT_FALSE(sees("panel_skill/bg_main/item_list/list/#0"));
  EXPECT_EQ(text("panel_skill/bg_main/item_list/page_info"), "下一页2 / 1");
  send("tap panel_skill/bg_main/item_list/page_info");
  EXPECT_THAT(send("texts panel_skill/bg_main/item_list/list").texts, ElementsAre("太上感应篇"));
}

TEST_F(Skills, TheActionsFollowTheKindAndTheSlot) {
  learn("御剑术");
  learn("太上感应篇");
  open_panel("panel_skill");
  const auto actions = [this] { return send("texts panel_skill/bg_main/show_skill/btn_list").texts; };
  send("press 特殊");
  EXPECT_THAT(actions(), ElementsAre("升级"));
  send("press 秘笈");
  EXPECT_THAT(actions(), ElementsAre("上阵", "升级"));
  // Set behind the screen's back, so the skill is tapped again to have its buttons rebuilt.
  SumSave::crt_skills.back()->set_slot(1);
  send("tap panel_skill/bg_main/item_list/list/#0");
  EXPECT_THAT(actions(), ElementsAre("上阵", "升级", "下阵"));
  send("press 下阵");
  EXPECT_EQ(owned("太上感应篇").slot(), 0);
  EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(Skills, AnUpgradeIsPaidInInsightOrRefusedWithoutCharge) {
  learn("裂空斩", 3);
  learn("流云剑诀", 5);
  open_panel("panel_skill");
  EXPECT_THAT(text("panel_skill/bg_main/show_skill"), HasSubstr("升级需要 640历练值"));

  // One short of 10 × (3 + 5) × 2^3 = 640. The single point given afterwards makes the exact
  // price, which is enough and leaves 0.
  give(currency_unit::历练, 639);
  EXPECT_THAT(send("press 升级").toasts, ElementsAre("历练值不足"));
  EXPECT_EQ(held(currency_unit::历练), 639);
  EXPECT_EQ(owned("裂空斩").level(), 3);
  EXPECT_EQ(refreshes, 0);

  give(currency_unit::历练, 1);
  EXPECT_THAT(send("press 升级").toasts, ElementsAre("升级消耗  640裂空斩等级提升"));
  EXPECT_EQ(held(currency_unit::历练), 0);
  EXPECT_EQ(owned("裂空斩").level(), 4);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(text("panel_skill/bg_main/item_list/list/#0"), "裂空斩Lv.4");
  // The new level raises the next cost: 10 × (4 + 5) × 2^4.
  EXPECT_THAT(text("panel_skill/bg_main/show_skill"), HasSubstr("升级需要 1440历练值"));

  reload();
  EXPECT_THAT(owned_texts(), ElementsAre("裂空斩 4 0 0", "流云剑诀 5 0 0"));
  EXPECT_EQ(held(currency_unit::历练), 0);
}

TEST_F(Skills, AManualGrantsItsSkillsOnceAtTheirLevelAndStopsAtItsHighest) {
  learn("太上感应篇", 4);
  open_panel("panel_skill");
  send("press 秘笈");
  give(currency_unit::历练, 1'000'000'000);
  // Reaching level 5 grants the first skill, so one press gives two toasts.
  EXPECT_THAT(send("press 升级").toasts, ElementsAre("升级消耗  640太上感应篇等级提升", "获得技能 裂空斩"));
  EXPECT_THAT(owned_texts(), ElementsAre("太上感应篇 5 0 0", "裂空斩 1 0 0"));
  // Fifteen presses, from level 5 to 20. Each granted skill appears once and at level 1.
  for (int level = 6; level <= 20; ++level) send("press 升级");
  EXPECT_THAT(owned_texts(),
              ElementsAre("太上感应篇 20 0 0", "裂空斩 1 0 0", "崩山拳 1 0 0", "万剑归宗 1 0 0"));
  const int64_t left = held(currency_unit::历练);
  EXPECT_THAT(send("press 升级").toasts, ElementsAre("技能等级已满"));
  EXPECT_EQ(held(currency_unit::历练), left);
}

TEST_F(Skills, TheLoadoutPlacesMovesAndSwapsSkillsOfItsRowOnly) {
  learn("裂空斩");
  learn("流云剑诀");
  learn("太上感应篇");
  // Set before the panel opens, so that the loadout starts with one place taken.
  SumSave::crt_skills[0]->set_slot(2);
  open_panel("panel_skill");
  send("tap panel_skill/bg_main/item_list/list/#1");
  send("press 上阵");
  EXPECT_EQ(text("offect_up_skill/attack_skill"), "1战斗位\n裂空斩\n3战斗位\n4战斗位");
  EXPECT_EQ(text("offect_up_skill/special_skill"), "1秘笈位\n2秘笈位");

  // Into an empty slot, then onto the other's icon, which takes the chosen skill's old slot.
  EXPECT_THAT(send("tap offect_up_skill/attack_skill/#0").toasts, ElementsAre("装载技能成功"));
  EXPECT_EQ(text("offect_up_skill/attack_skill"), "流云剑诀\n裂空斩\n3战斗位\n4战斗位");
  // Paths count from 0 and slots from 1: #1 is slot 2, held by 裂空斩, which moves to slot 1.
  EXPECT_THAT(send("tap offect_up_skill/attack_skill/#1").toasts, ElementsAre("技能切换成功"));
  EXPECT_EQ(text("offect_up_skill/attack_skill"), "裂空斩\n流云剑诀\n3战斗位\n4战斗位");
  EXPECT_THAT(send("tap offect_up_skill/special_skill/#0").toasts, ElementsAre("该技能只能装载秘笈"));
  // One for the placing and one for the swap; the refused tap adds none.
  EXPECT_EQ(refreshes, 2);

  // A manual refuses the battle row.
  send("tap offect_up_skill/close_button");
  send("press 秘笈");
  send("press 上阵");
  EXPECT_THAT(send("tap offect_up_skill/attack_skill/#3").toasts, ElementsAre("该技能只能装载战斗技能"));
  EXPECT_THAT(send("tap offect_up_skill/special_skill/#1").toasts, ElementsAre("装载技能成功"));

  reload();
  // Two skills may both hold slot 2, since battle skills and manuals are numbered in separate
  // rows.
  EXPECT_THAT(owned_texts(), ElementsAre("裂空斩 1 1 0", "流云剑诀 1 2 0", "太上感应篇 1 2 0"));
}

TEST_F(Skills, InternalForceIsAllottedUpToTheHerosAndShownInTheDescription) {
  learn("裂空斩");
  learn("流云剑诀");
  SumSave::crt_MaxHero.internalforceMP = 100;
  open_panel("panel_skill");
  send("press 分配");
  EXPECT_EQ(text("allocation_skill_damage/base_info"), "分配内力给技能裂空斩");
  send("set allocation_skill_damage/Slider 60");
  EXPECT_EQ(text("allocation_skill_damage/base_info"), "裂空斩 分配内力 60");
  send("tap allocation_skill_damage/confirm_btn");
  EXPECT_FALSE(sees("allocation_skill_damage"));
  EXPECT_THAT(text("panel_skill/bg_main/show_skill"), HasSubstr("附加内力值 60"));

  // Each skill has its own allotment, even beyond the hero's force in sum; the slider stops at the force.
  send("tap panel_skill/bg_main/item_list/list/#1");
  send("press 分配");
  // 500 is cut to the hero's 100. With the 60 above that makes 160 in all, which is accepted.
  send("set allocation_skill_damage/Slider 500");
  send("tap allocation_skill_damage/confirm_btn");
  EXPECT_EQ(refreshes, 2);
  reload();
  EXPECT_THAT(owned_texts(), ElementsAre("裂空斩 1 0 60", "流云剑诀 1 0 100"));
}

TEST_F(Skills, TheGuideCountsEquippingUpgradingAndAllotting) {
  learn("裂空斩");
  give(currency_unit::历练, 1000);
  open_panel("panel_skill");
  // Makes the given task current and clears its progress before the command, so each result counts
  // that command alone.
  const auto counted = [this](int task, const std::string& command) {
    SumSave::crt_greenhand.crt_task = task;
    SumSave::crt_greenhand.crt_progress = 0;
    send(command);
    return SumSave::crt_greenhand.crt_progress;
  };
  // Opening the loadout is enough to count; no slot has been tapped yet.
  EXPECT_EQ(counted(1004, "press 上阵"), 1);
  send("tap offect_up_skill/close_button");
  EXPECT_EQ(counted(1028, "press 升级"), 1);
  send("press 分配");
  // Confirming counts although the slider was not moved.
  EXPECT_EQ(counted(1005, "tap allocation_skill_damage/confirm_btn"), 1);
  // The insight left still covers this second upgrade, at 10 × 2 × 2^2 = 80, so the 0 comes from
  // the task being a different one and not from a refusal.
  EXPECT_EQ(counted(1063, "press 升级"), 0);
}

}  // namespace
}  // namespace yunxu
