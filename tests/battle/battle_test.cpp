// The battle screen on the real scene and server, with the shipped content.
#include "data/records/sum_save.h"
#include "frame/ui/ui_manager.h"
#include "platform/scene/engine.h"
#include "rules/battle/battle_attack.h"
#include "rules/battle/panel_fight.h"
#include "rules/rules/combat_statistics.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

class Battle : public DataTest {
 protected:
  Battle() {
    EXPECT_TRUE(load());
    strong_hero();
  }

  /// Totals that beat the first maps.
  static void strong_hero() {
    crtMaxHeroVO& hero = SumSave::crt_MaxHero;
    hero.show_name = SumSave::crt_hero.hero_name;
    hero.Lv = SumSave::crt_hero.hero_Lv;
    hero.Type = 1;
    hero.MaxHP = 5000;
    hero.MaxMp = 200;
    hero.damageMin = 300;
    hero.damageMax = 400;
    hero.DefMin = 20;
    hero.DefMax = 40;
    hero.hit = 100;
    hero.crit_damage = 150;
    hero.attack_speed = 90;
    hero.attack_distance = 200;
    hero.Heal_Hp = 10;
  }

  Ref<panel_fight> open() {
    UI_Manager::I().TogglePanel(Panel_List::panel_fight, true);
    return UI_Manager::I().GetPanel<panel_fight>();
  }
  static const user_map_vo& map_named(const std::string& name) {
    return *ArrayHelper::FindBy(SumSave::db_maps, &user_map_vo::map_name, name);
  }
};

TEST_F(Battle, HeroKillsTheMonstersOfTheFirstMap) {
  const auto fight = open();
  ASSERT_TRUE(fight);
  fight->Open_Map(SumSave::db_maps.front(), false);
  ASSERT_EQ(SumSave::battleHeroHealths.size(), 1u);
  ASSERT_EQ(SumSave::battleMonsterHealths.size(), 1u);
  const int64_t exp = SumSave::crt_hero.hero_Exp + SumSave::crt_hero.hero_Lv * 1'000'000;
  send("wait 60");
  EXPECT_GT(Combat_statistics::maxnumber, 3);
  EXPECT_GT(SumSave::crt_hero.hero_Exp + SumSave::crt_hero.hero_Lv * 1'000'000, exp);
  EXPECT_THAT(text("panel_fight/battle_pos/map_name"), testing::HasSubstr(SumSave::db_maps.front().map_name));
  send("shot /tmp/battle_first_map.png");
}

}  // namespace
}  // namespace yunxu
