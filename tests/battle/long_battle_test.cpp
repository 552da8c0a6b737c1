// An hour of idle battle on the stepped clock.
#include "data/records/sum_save.h"
#include "frame/common/upcalls.h"
#include "frame/ui/ui_manager.h"
#include "platform/scene/engine.h"
#include "rules/battle/panel_fight.h"
#include "rules/rules/combat_statistics.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

class LongBattle : public DataTest {};

TEST_F(LongBattle, AnHourLeavesNothingBehindAndLogsNoError) {
  ASSERT_TRUE(load());
  // Skills of every placement, shown with their effects.
  for (const std::string name : {"裂空斩", "流云剑诀", "金钟罩", "回春术"}) {
    const auto* row = ArrayHelper::FindBy(SumSave::db_skills, &base_skill_vo::skillname, name);
    ASSERT_TRUE(row) << name;
    auto skill = std::make_shared<base_skill_vo>(*row);
    skill->user_values = {name, "1", std::to_string(count_of(SumSave::crt_skills) + 1), "0"};
    SumSave::crt_skills.push_back(skill);
  }
  // The totals that the hero's own records give a level-60 hero with these skills, as a long play leaves it.
  SumSave::crt_hero.hero_Lv = 60;
  SumSave::crt_hero.hero_Exp = 0;
  upcalls.compute_hero_totals();
  ASSERT_EQ(SumSave::crt_MaxHero.Lv, 60);
  UI_Manager::I().TogglePanel(Panel_List::panel_fight, true);
  UI_Manager::I().GetPanel<panel_fight>()->Open_Map(
      *ArrayHelper::FindBy(SumSave::db_maps, &user_map_vo::map_name, "葬旧墟"), false);
  // Other panels in front, as a player leaves them.
  UI_Manager::I().TogglePanel(Panel_List::panel_map, true);
  send("wait 180");
  attempt("confirm");
  const Engine::Census early = Engine::census();
  const int64_t kills = Combat_statistics::maxnumber;
  for (int minute = 3; minute < 60; minute += 3) {
    send("wait 180");
    attempt("confirm");
  }
  const Engine::Census late = Engine::census();
  EXPECT_GT(Combat_statistics::maxnumber, kills * 10);
  EXPECT_LE(late.nodes, early.nodes) << "nodes";
  EXPECT_LE(late.routines, early.routines + 2) << "routines";
  EXPECT_LE(late.tweens, early.tweens + 30) << "tweens";
}

}  // namespace
}  // namespace yunxu
