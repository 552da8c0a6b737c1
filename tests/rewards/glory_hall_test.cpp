// The glory hall: the player's glory level, and the table of the levels up to the next one.
#include "data/records/sum_save.h"
#include "rewards/glory/glory_levels.h"
#include "rewards/glory/panel_vip.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class GloryHall : public DataTest {
 protected:
  GloryHall() { EXPECT_TRUE(load()); }

  /// Opens the hall with that many glory points, as the hall opens it, and gives the table by columns.
  std::vector<Texts> open(int points) {
    SumSave::crt_accumulatedrewards.sum_recharge = points;
    if (!window) {
      window = make("Prefabs/panel_hall/panel_vip").component<panel_vip>();
      step();
    }
    window->Show();
    send("confirm");
    step();
    std::vector<Texts> columns;
    for (const Node& row : window->node().find("Information/Viewport/Content").children()) {
      Texts cells;
      for (const Node& cell : row.children()) cells.push_back(Text(cell.find("info")).text());
      columns.push_back(cells);
    }
    return columns;
  }

  Ref<panel_vip> window;
};

TEST_F(GloryHall, ListsTheLevelsUpToTheNextOne) {
  // Level 2 needs 50 points, level 3 150: a player at 2 sees the titles and levels 1 to 3.
  auto table = open(50);
  ASSERT_EQ(table.size(), 4u);
  EXPECT_THAT(table[0], ElementsAreArray(glory::Title_list()));
  EXPECT_EQ(table[3][0], "荣耀·筑基");
  EXPECT_EQ(text("show_vip_lv/Text"), "荣耀点:50\n荣耀等级:荣耀·问道");
  // The highest level sees every level; below the first, the hall is not entered yet.
  EXPECT_EQ(open(10000).size(), 11u);
  EXPECT_EQ(open(9).size(), 2u);
  EXPECT_EQ(text("show_vip_lv/Text"), "未进入荣耀殿堂");
}

TEST_F(GloryHall, WritesEachBonusWithItsSignAndUnit) {
  db_vip level;
  level.vip_name = "甲";
  level.vip_exp = 7;
  level.monsterHuntingInterval = 2;
  level.offlineInterval = 3;
  level.goodFortune = 5;
  level.strengthenCosts = 4;
  level.upperLimitOfSpiritualEnergy = 1000;
  EXPECT_THAT(glory::CollectingInformation(level),
              ElementsAre("甲", "7", "+0%", "+0%", "+0%", "+0%", "-2/10s", "+0", "+0", "+5", "-4%", "+3h",
                          "+0%", "+0%", "+1000"));
}

}  // namespace
}  // namespace yunxu
