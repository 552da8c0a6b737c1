// The ring that a monster stands on in battle, on the real scene with the shipped content.
#include "data/records/sum_save.h"
#include "frame/common/upcalls.h"
#include "frame/ui/ui_manager.h"
#include "rules/battle/battle_attack.h"
#include "rules/battle/battle_health.h"
#include "rules/battle/monster_halos.h"
#include "rules/battle/panel_fight.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

class MonsterRings : public DataTest {
 protected:
  MonsterRings() {
    EXPECT_TRUE(load());
    upcalls.compute_hero_totals = Upcalls::nothing;
    UI_Manager::I().TogglePanel(Panel_List::panel_fight, true);
    fight = UI_Manager::I().GetPanel<panel_fight>();
  }

  static const user_map_vo& map_named(const std::string& name) {
    return *ArrayHelper::FindBy(SumSave::db_maps, &user_map_vo::map_name, name);
  }

  /// What the monster on the field stands on: its halos by name, or its own ring's picture.
  static std::string rings() {
    EXPECT_EQ(SumSave::battleMonsterHealths.size(), 1u);
    if (SumSave::battleMonsterHealths.empty()) return "";
    const Node appearance = SumSave::battleMonsterHealths.front()->node().find("Appearance");
    std::string seen;
    for (const Node& halo : appearance.find("tianming_Platform").children()) seen += halo.name() + " ";
    const Node own = appearance.find("own_ring");
    if (own.active()) seen += own.text("source");
    return seen;
  }
  static std::string monster() {
    return SumSave::battleMonsterHealths.front()->node().component<BattleAttack>()->Data().show_name;
  }

  Ref<panel_fight> fight;
};

TEST_F(MonsterRings, AMonsterStandsOnTheHaloOfItsElementOrOnARingOfItsOwn) {
  ASSERT_TRUE(fight);
  // The first map has no element: each of its monsters has a ring in its own colours.
  fight->Open_Map(map_named("青石村外"), false);
  EXPECT_EQ(rings(), own_ring_path(monster()));
  // Those of 金 stand in the halo of 金 alone.
  fight->Open_Map(map_named("兵冢祭坛"), false);
  EXPECT_EQ(rings(), "halo_5 ");
  // A fighter taken again from the pool shows the rings of its new record only.
  const auto fighter = SumSave::battleMonsterHealths.front()->node().component<BattleAttack>();
  crtMaxHeroVO record = fighter->Data();
  record.life = {};
  fighter->Data(record);
  step();
  EXPECT_EQ(rings(), own_ring_path("兵冢剑灵"));
  record.life[3] = 7;
  fighter->Data(record);
  step();
  EXPECT_EQ(rings(), "halo_4 ");
}

}  // namespace
}  // namespace yunxu
