// The skill icons of the battle: their cooldown, the bar's slots and the hero's rotation.
#include "data/records/sum_save.h"
#include "frame/ui/ui_manager.h"
#include "frame/widgets/skill_offect_item.h"
#include "platform/core/clock.h"
#include "rules/battle/battle_attack.h"
#include "rules/battle/panel_fight.h"
#include "rules/battle/pight_show_skill.h"
#include "rules/rules/prefabs.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

class SkillBar : public DataTest {
 protected:
  SkillBar() { EXPECT_TRUE(load()); }

  /// An owned copy of a skill of the table, in a slot.
  static SkillPtr owned(const std::string& name, int slot) {
    const auto* row = ArrayHelper::FindBy(SumSave::db_skills, &base_skill_vo::skillname, name);
    EXPECT_TRUE(row) << name;
    // The copy lets a test change cooldowns and costs without touching the shared table, which
    // other tests read too.
    auto skill = std::make_shared<base_skill_vo>(*row);
    // The slot travels as text in the third value; the bar test below depends on it for both
    // choice and order.
    skill->user_values = {name, "1", std::to_string(slot), "0"};
    return skill;
  }
};

TEST_F(SkillBar, CooldownCountsDownInTenths) {
  const auto icon = Battle_Tool::Find_Prefabs("skill_offect_item")
                        .instantiate<skill_offect_item>(Node::tagged("MainCanvas"));
  ASSERT_TRUE(icon);
  auto skill = owned("裂空斩", 1);
  // The cooldown is shortened to one second before the icon receives the skill, which keeps the
  // countdown to ten steps of a tenth.
  skill->skill_cd = 1;
  icon->Data(skill);
  icon->Battle();
  const Text wait(icon->node().find("WaitTime"));
  // The first tenth is taken off at once, so a cooldown of 1 s shows 0.9 without a frame having
  // passed.
  EXPECT_EQ(wait.text(), "0.9S");
  EXPECT_FALSE(icon->IsState());
  // Eight tenths later 0.9 has come down to 0.1, the last value at which the skill still waits.
  step(frames_for(0.1f) * 8);
  EXPECT_EQ(wait.text(), "0.1S");
  step(frames_for(0.1f));
  EXPECT_TRUE(icon->IsState()) << "ready 0.9 s after the start";
  // The icon is ready one tenth before its text is cleared, so readiness must not be judged by the
  // empty text.
  step(frames_for(0.1f));
  EXPECT_EQ(wait.text(), "");
  // A new countdown replaces the running one.
  icon->Battle();
  step(frames_for(0.1f) * 3);
  // Three tenths into the countdown, a restart goes back to 0.9 instead of carrying on from 0.6.
  icon->Battle();
  EXPECT_EQ(wait.text(), "0.9S");
  // The icon writes the remaining time into the very skill object it was given, which is why the
  // test's own pointer sees it.
  EXPECT_FLOAT_EQ(skill->battle_CD, 0.9f);
}

TEST_F(SkillBar, BarShowsEquippedSkillsBySlot) {
  // Two skills share slot 2 and one has slot 0, which keeps it out of the battle list. The list is
  // given out of slot order on purpose for the checks below.
  SumSave::crt_skills = {owned("流云剑诀", 2), owned("裂空斩", 2),     owned("崩山拳", 1),
                         owned("万剑归宗", 0), owned("太上感应篇", 3), owned("紫霞心经", 1)};
  UI_Manager::I().TogglePanel(Panel_List::panel_fight, true);
  const auto bar = Node::named("skill_list").component<pight_show_skill>();
  ASSERT_TRUE(bar);
  const auto battle = bar->Init();
  // A shorter list has to end the test here, since the next lines index up to 2.
  ASSERT_EQ(battle.size(), 3u);
  EXPECT_EQ(battle[0]->Data()->skillname, "崩山拳");
  // Skills sharing a slot keep the order of crt_skills: 流云剑诀 comes before 裂空斩 in both.
  EXPECT_EQ(battle[1]->Data()->skillname, "流云剑诀");
  EXPECT_EQ(battle[2]->Data()->skillname, "裂空斩");
  step(1);
  EXPECT_EQ(Node::named("special_skill").child_count(), 1) << "a secret manual in slot 3 is not shown";
}

TEST_F(SkillBar, HeroCastsReadySkillsInTurnThenAttacks) {
  auto first = owned("裂空斩", 1);
  auto second = owned("崩山拳", 2);
  // So short a cooldown is over well within the 0.3 s stepped below, which leaves mana as the only
  // reason for the later refusal.
  first->skill_cd = second->skill_cd = 0.1f;
  first->skill_spell = second->skill_spell = 10;
  SumSave::crt_skills = {first, second};
  SumSave::crt_setting.user_setting[to_int(Setting::skill_animations_off)] = 1;
  // This is a reference to the shared record, filled in before Open_Map puts the hero on the
  // field.
  crtMaxHeroVO& hero = SumSave::crt_MaxHero;
  hero.show_name = "英雄";
  hero.MaxHP = 100'000;
  hero.MaxMp = 100;
  hero.damageMin = hero.damageMax = 1;
  hero.hit = 100'000;
  hero.attack_speed = 90;
  hero.attack_distance = 300;
  UI_Manager::I().TogglePanel(Panel_List::panel_fight, true);
  const auto fight = UI_Manager::I().GetPanel<panel_fight>();
  fight->Open_Map(SumSave::db_maps.front(), false);
  const auto caster = SumSave::battleHeroHealths.front()->node().component<player_battle_attck>();
  // The names are read afresh at each call, so the same lambda shows the rotation before and after
  // a cast.
  const auto order = [&] {
    std::vector<std::string> names;
    for (const auto& item : caster->battle_skills) names.push_back(item->Data()->skillname);
    return names;
  };
  EXPECT_EQ(order(), (std::vector<std::string>{"裂空斩", "崩山拳"}));
  caster->OnAuto();
  EXPECT_EQ(order(), (std::vector<std::string>{"崩山拳", "裂空斩"})) << "a cast skill goes to the end";
  // `target` here is the caster's own health, not the enemy's: its mana falls from 100 by the cost
  // of 10.
  EXPECT_EQ(caster->target->MP, 90);
  step(frames_for(0.3f));
  // 5 is below the cost of 10, so neither skill can be paid for, and both the order and the mana
  // must stay as they are.
  caster->target->MP = 5;
  caster->OnAuto();
  EXPECT_EQ(order(), (std::vector<std::string>{"崩山拳", "裂空斩"})) << "no mana, no skill";
  EXPECT_EQ(caster->target->MP, 5);
}

}  // namespace
}  // namespace yunxu
