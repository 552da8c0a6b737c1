/*
 * Checks how expeditions gather, first through the rules alone and then through the game's
 * windows. The rule tests hand settle an expedition, a pet built here and a level, with scripted
 * draws that fix what each roll brings. The window tests start with two owned pets, act through
 * taps and presses, and compare the screen with the SumSave records and saved rows behind it.
 * Scripted draws are used up in order, so a script has to list them as the code asks for them and
 * be in place before the step that draws.
 */
#include "rules/rules/pet_grant.h"
#include "smallworld/pets/expedition_rules.h"
#include "smallworld/world_fixture.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int minute = 60;

// Entries are joined by & and hold a name, an amount and a chance. Their order matters, because an
// index draw picks an entry by its position from 0: index 0 is 灵谷 and index 3 is 星辰砂.
db_pet_vo gatherer() {
  db_pet_vo pet;
  pet.pet_explore = "灵谷 2 1/3&灵泉水 2 1/3&妖兽内丹 1 1/5&星辰砂 1 1/8&玄铁矿 1 1/9";
  return pet;
}

// The start and the settled time are equal and the gains empty, so none of the time away has been
// paid for yet.
Expedition begun(int64_t minutes_ago) {
  const DateTime start = SumSave::latest_time() - minutes_ago * minute;
  return {start, start, {}};
}

TEST(ExpeditionRules, RollsOnceForEveryStartedSixMinutesHoweverOftenItIsSettled) {
  // A new six minutes begins just after the old one ends: minute 6 still falls in the first and
  // minute 7 in the second. Thirteen minutes thus make three rolls and 6 灵谷.
  for (const auto& [minutes, rolls] : {std::pair{0, 0}, {1, 1}, {6, 1}, {7, 2}, {12, 2}, {13, 3}}) {
    Expedition expedition = begun(minutes);
    std::vector<int64_t> draws;
    // A roll takes two draws, the entry's index and then its chance; 0 and 0 pick 灵谷 and win it.
    for (int roll = 0; roll < rolls; ++roll) draws.insert(draws.end(), {0, 0});
    const ScriptedDraws scripted(draws);
    ASSERT_TRUE(expeditions::settle(expedition, gatherer(), 1));
    EXPECT_EQ(expedition.gains.value_or("灵谷", 0), 2 * rolls) << minutes;
  }
  // Settled every minute for twelve minutes, it rolls twice, as when it is settled once at the end.
  Expedition watched = begun(0);
  const DateTime start = SumSave::latest_time();
  // Rolls fall due at minutes 1 and 7, and four draws cover just those two. The first wins 灵谷; the
  // second picks 灵泉水 at 1/3 and misses with a 2, so it leaves no entry in the text.
  const ScriptedDraws scripted{0, 0, 1, 2};
  for (int passed = 1; passed <= 12; ++passed) {
    Clock::follow_frames_from(start + passed * minute);
    ASSERT_TRUE(expeditions::settle(watched, gatherer(), 1));
  }
  EXPECT_EQ(watched.text(), fmt::format("{},{},灵谷 2", start, start + 12 * minute));
}

TEST(ExpeditionRules, TheTableWidensOnlyOnceTheLongestExpeditionPassesSixtyHours) {
  // At level 28 the longest expedition is 3660 minutes, so sixty hours away open a fourth entry.
  Expedition expedition = begun(3600);
  // One minute since the last settlement is one started six minutes, so a single roll is due
  // although the expedition began sixty hours ago.
  expedition.settled = SumSave::latest_time() - minute;
  {
    const ScriptedDraws fourth{3, 0};
    ASSERT_TRUE(expeditions::settle(expedition, gatherer(), 28));
  }
  EXPECT_EQ(expedition.gains.value_or("星辰砂", 0), 1);
  expedition.settled = SumSave::latest_time() - minute;
  {
    // The time away is still sixty hours here; only the level drops, so index 2 is the highest
    // that can be drawn.
    const ScriptedDraws at_most_third{2, 0};
    ASSERT_TRUE(expeditions::settle(expedition, gatherer(), 27));
  }
  db_pet_vo broken = gatherer();
  // An entry without its chance cannot be read. Settling then fails after the index draw and must
  // leave the settled time and the gains as they were.
  broken.pet_explore = "灵谷 2";
  expedition.settled = SumSave::latest_time() - minute;
  const Expedition before = expedition;
  {
    const ScriptedDraws index{0};
    EXPECT_FALSE(expeditions::settle(expedition, broken, 1));
  }
  EXPECT_EQ(expedition.text(), before.text());
}

class Expeditions : public SmallWorldTest {
 protected:
  Expeditions() {
    Battle_Tool::Obtain_Pet("灵狐", 1);
    Battle_Tool::Obtain_Pet("玄龟", 1);
  }

  void send_out(int pet) {
    open_view("灵宠");
    send(fmt::format("tap hatching_progress/Pet_list/Viewport/items/#{}", pet));
    send("press 探险");
    send("tap hatching_progress/but");
  }
  std::string slots() { return text("Pet_explore/explore/pet_pos_btn"); }
};

TEST_F(Expeditions, GathersWhileAwayAcrossARestartAndBringsThePetHomeWithItsGains) {
  send_out(0);
  open_view("探险");
  EXPECT_EQ(slots(), "灵狐lv:1");
  EXPECT_EQ(text("Pet_explore/Income"), "探险收益\n当前探索时间 0 分钟/Max 420 分钟");

  restart();
  {
    // Ten minutes away make two rolls: a hit of 灵谷 and a miss.
    const ScriptedDraws draws{0, 0, 1, 2};
    // The extra second that pass waits changes nothing: ten minutes and a second still make two
    // rolls.
    pass(10 * minute);
    open_view("探险");
  }
  EXPECT_EQ(text("Pet_explore/Income"), "探险收益\n当前探索时间 10 分钟/Max 420 分钟\n2");
  // Settled every frame, its gains are drawn again only when they change.
  const Node cell = Node::named("Pet_explore").find("Income/Viewport/Items").child(0);
  send("wait 5");
  EXPECT_TRUE(cell);
  // The same node must still be there after five seconds of settling, since a redraw would have
  // replaced it.
  EXPECT_EQ(Node::named("Pet_explore").find("Income/Viewport/Items").child(0), cell);
  send("press 收获");
  EXPECT_EQ(text("Alert_Icon"), "获得奖励\n×\n2");
  EXPECT_EQ(held("灵谷"), 2);
  EXPECT_EQ(SumSave::crt_pet.pet_list[0]->pet_state, PetState::idle);
  EXPECT_THAT(SumSave::crt_explore.dic, IsEmpty());
  send("tap Alert_Icon/close_button");
  // The slot is empty at once.
  EXPECT_EQ(slots(), "空位");
  EXPECT_THAT(toasts("tap Pet_explore/explore/pet_pos_btn/#0/#0"), ElementsAre("请上阵探索宠物"));
  EXPECT_EQ(saved("SELECT user_value FROM mo_user_pet_explore"), "");
}

TEST_F(Expeditions, AnExpeditionPastItsLongestSaysSoAndGainsOn) {
  send_out(0);
  open_view("探险");
  // A day is 1440 minutes, past the longest of 420, and makes 240 rolls. The draws are not
  // scripted, so only the fact of a gain is checked, not its amount.
  pass(seconds_per_day);
  EXPECT_THAT(text("Pet_explore/Income"), testing::StartsWith("探险收益\n当前探索时间已满\n"));
  const auto gathered = [] {
    const Expedition expedition = Expedition::read(SumSave::crt_explore.dic.begin()->second);
    int total = 0;
    for (const auto& gain : expedition.gains) total += gain.second;
    return total;
  };
  const int before = gathered();
  EXPECT_GT(before, 0);
  pass(seconds_per_day);
  EXPECT_GT(gathered(), before);
}

TEST_F(Expeditions, OpensASlotForEveryThirtyLevelsUpToThree) {
  SumSave::crt_world->World_Lv = 30;
  send_out(1);
  open_view("探险");
  EXPECT_EQ(slots(), "玄龟lv:1\n空位");
  send("tap panel_smallWorld/close_button");
  SumSave::crt_world->World_Lv = 60;
  open_view("探险");
  EXPECT_EQ(slots(), "玄龟lv:1\n空位\n空位");
  // The first harvest brings 玄龟 home and frees its slot, which leaves the second with no pet to
  // choose.
  EXPECT_THAT(toasts("press 收获"), IsEmpty());
  EXPECT_EQ(slots(), "空位\n空位\n空位");
  EXPECT_THAT(toasts("press 收获"), ElementsAre("请选择收货的宠物"));
  // A pet that is away without an expedition of its own is not stuck there.
  SumSave::crt_pet.pet_list[0]->pet_state = PetState::away;
  send("tap panel_smallWorld/close_button");
  open_view("探险");
  send("press 收获");
  EXPECT_EQ(SumSave::crt_pet.pet_list[0]->pet_state, PetState::idle);
  EXPECT_EQ(slots(), "空位\n空位\n空位");
}

TEST_F(Expeditions, EachTryOfTheMapCostsTwentyStaminaAndGrantsOneDrawnReward) {
  open_view("探险");
  const int64_t pearls = SumSave::crt_user_unit.amount(currency_unit::灵珠);
  {
    // All four buttons offer the first place of the table.
    const ScriptedDraws offers{0, 0, 0, 0};
    send("press 探索");
  }
  EXPECT_EQ(text("explore_map/Title"), "当前体力值为100/100");
  {
    // The third entry, 灵珠, comes up and wins its chance; then new places are offered.
    const ScriptedDraws draws{2, 0, 12345, 1, 1, 1, 1};
    // The draws are read as the entry's index, its chance, the amount of 灵珠 and one new place for
    // each of the four buttons.
    EXPECT_THAT(toasts("tap explore_map/Buttons_map/#0"), ElementsAre("探索收益 灵珠 x 12345"));
  }
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::灵珠), pearls + 12345);
  EXPECT_EQ(text("explore_map/Title"), "当前体力值为80/100");
  EXPECT_EQ(text("explore_map/Buttons_map/#0"), "落星崖");

  // Leaves stamina for exactly one more try, so the tap after it must be refused.
  SumSave::crt_needlist.user_value_list.front() = {"20", "100"};
  {
    // Every chance fails a thousand times: the first entry is paid.
    std::vector<int64_t> draws;
    for (int i = 0; i < 1000; ++i) draws.insert(draws.end(), {0, 1});
    // After the 1000 failed pairs come the amount, 1, and the four new places.
    draws.insert(draws.end(), {1, 0, 0, 0, 0});
    const ScriptedDraws scripted(draws);
    EXPECT_THAT(toasts("tap explore_map/Buttons_map/#0"), ElementsAre("探索收益 星辰砂 x 1"));
  }
  EXPECT_THAT(toasts("tap explore_map/Buttons_map/#0"), ElementsAre("探索次数不足"));
  EXPECT_EQ(held("星辰砂"), 1);
  EXPECT_EQ(saved("SELECT user_value LIKE '0 100,%' FROM mo_user_needlist"), "1");
}

}  // namespace
}  // namespace yunxu
