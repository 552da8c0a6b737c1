// The ways into battle: the world map, the daily dungeons, the tower, the abyss, the world boss and its
// palace, and the leaderboard, played on the real scene and server.
#include "data/records/sum_save.h"
#include "frame/common/upcalls.h"
#include "frame/ui/ui_manager.h"
#include "rules/battle/panel_fight.h"
#include "rules/entries/panel_map.h"
#include "rules/rules/grants.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Each test starts from loaded records and a level-60 hero, plays through text commands, and then
// checks what the window shows, what the SumSave records hold and what the database rows say. A
// rule is often checked in more than one of these, since a window can show a count that was never
// stored. Limits are tried from both sides by calling level before the window opens.
class Entries : public DataTest {
 protected:
  Entries() {
    // EXPECT and not ASSERT, because ASSERT returns from the function on failure and a constructor
    // cannot do that.
    EXPECT_TRUE(load());
    // The fight is fought with totals given by hand, which a level gained in it must not replace.
    upcalls.compute_hero_totals = Upcalls::nothing;
    level(60);
    // The tower's ranking writes this name beside the uid, and TowerFloorKeepsTheFloorsOfOthers
    // looks for it there.
    SumSave::crt_MaxHero.show_name = SumSave::crt_hero.hero_name;
    SumSave::crt_MaxHero.MaxHP = 5000;
    SumSave::crt_MaxHero.attack_speed = 90;
  }

  // Both records are written because the recalculation of totals is switched off in the
  // constructor, so nothing there would carry a change of one over to the other.
  static void level(int lv) { SumSave::crt_MaxHero.Lv = SumSave::crt_hero.hero_Lv = lv; }
  /// Makes a hall window and shows it, as the hall does.
  Node window(const std::string& name) {
    // The node is returned even when the window refuses to open, so that a test of a level limit
    // can ask whether it is active.
    const Node made = make("Prefabs/panel_hall/" + name);
    made.component<Base_Mono>()->Show();
    step(1);
    attempt("confirm");
    return made;
  }
  static Ref<panel_fight> fight() { return UI_Manager::I().existing_panel<panel_fight>("panel_fight"); }
  // Gives an empty string both when there is no fight panel and when the panel has no map, so a
  // test can assert that a refused entry started nothing.
  static std::string fought() {
    const auto screen = fight();
    return screen && screen->current_map() ? screen->current_map()->map_name : "";
  }
  static int held(const std::string& item) { return SumSave::crt_bag_resources.count(item); }
};

TEST_F(Entries, WorldMapListsOnlyTheMapsItMayEnter) {
  // Builds a map with nothing but a kind and a required level, the two things these checks vary.
  const auto listed = [](int type, int need_lv, int level) {
    user_map_vo map;
    map.map_type = type;
    map.need_lv = need_lv;
    return panel_map::listed(map, level);
  };
  // The hero stands exactly at the required level, which must be enough.
  for (const int type : {MapKind::ordinary, MapKind::ten_monsters, MapKind::boss})
    EXPECT_TRUE(listed(type, 30, 30));
  // Level 100 against a need of 1 leaves the kind of map as the only reason for refusal.
  for (const int type :
       {MapKind::daily_dungeon, MapKind::world_boss, MapKind::trial_tower, MapKind::endless_abyss})
    EXPECT_FALSE(listed(type, 1, 100)) << type;
  // One level short, on a kind that is otherwise listed.
  EXPECT_FALSE(listed(MapKind::ordinary, 31, 30));
}

/// A node's place on the screen, as the driver's tree gives it.
struct Seen {
  std::string path, text;
  double left, top, right, bottom;
  // The comparisons are strict, so nodes that only share an edge do not overlap: spans of 0 to 56
  // and 56 to 112 are apart.
  bool overlaps(const Seen& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  // Edges may coincide here, so a node that fills the other exactly still counts as inside.
  bool inside(const Seen& other) const {
    return left >= other.left && right <= other.right && top >= other.top && bottom <= other.bottom;
  }
};

// Collects the nodes that the tree command lists for the path, in the order it gives them.
std::vector<Seen> seen_below(Player& player, const std::string& path) {
  std::vector<Seen> seen;
  for (const Json& node : player.send("tree " + path).nodes) {
    // The rect is left, top, width and height, and is turned into edges here: 10, 20, 56, 60
    // becomes left 10, top 20, right 66, bottom 80.
    const auto rect = node["rect"].array();
    seen.push_back({node["path"].text(), node["text"].text(), rect[0].number(), rect[1].number(),
                    rect[0].number() + rect[2].number(), rect[1].number() + rect[3].number()});
  }
  return seen;
}

TEST_F(Entries, WorldMapOpensOnTheHighestPlaceInReachWithEveryButtonWholeAndApart) {
  // For each level, the start of the farthest place's label and the number of buttons expected on
  // the land. Both depend on the loaded maps, so a change to those maps may need a change here.
  const struct {
    int level;
    std::string farthest;
    std::size_t buttons;
  } heroes[] = {{1, "青石村外", 1}, {60, "沉沙古城", 13}, {100, "兵冢祭坛", 21}, {150, "云墟之巅", 31}};
  for (const auto& [lv, farthest, buttons] : heroes) {
    SCOPED_TRACE(lv);
    // Must come before the panel opens, since the opening chooses the place to scroll to.
    level(lv);
    UI_Manager::I().TogglePanel(Panel_List::panel_map, true);
    step(1);
    attempt("confirm");
    const std::vector<Seen> land = seen_below(*this, "panel_map/bg_main/Scroll View");
    const auto view =
        std::ranges::find_if(land, [](const Seen& node) { return node.path.ends_with("/Viewport"); });
    // An assertion that stops the test, because view is dereferenced below.
    ASSERT_NE(view, land.end());
    std::vector<Seen> placed;
    std::ranges::copy_if(land, std::back_inserter(placed),
                         [](const Seen& node) { return node.path.ends_with("/btn_item"); });
    EXPECT_EQ(placed.size(), buttons);
    // Only the start of the text is compared, so the button may show more after the place's name.
    const auto shown =
        std::ranges::find_if(placed, [&](const Seen& node) { return node.text.starts_with(farthest); });
    ASSERT_NE(shown, placed.end());
    EXPECT_TRUE(shown->inside(*view)) << "the place of " << farthest << " is scrolled out of view";
    for (auto one = placed.begin(); one != placed.end(); ++one) {
      EXPECT_GE(one->right - one->left, 56) << one->text;
      EXPECT_GE(one->bottom - one->top, 56) << one->text;
      // Only the sides are held against the viewport. The land scrolls up and down, so a button
      // may rightly lie above or below the visible part.
      EXPECT_GE(one->left, view->left) << one->text;
      EXPECT_LE(one->right, view->right) << one->text;
      // Starting after the current button checks each pair once and never a button against itself;
      // 31 buttons make 465 pairs.
      for (auto other = std::next(one); other != placed.end(); ++other)
        EXPECT_FALSE(one->overlaps(*other)) << one->text << " over " << other->text;
    }
    EXPECT_THAT(send("misfits panel_map").misfits, testing::IsEmpty());
    // The player scrolls away; the next opening brings the farthest place back into view.
    ScrollList(Node::named("panel_map").find("bg_main/Scroll View")).scroll_to_top();
  }
  // The buttons on the land and in the list have the raised face of the game's buttons, and the colours of
  // their kinds.
  send("press 地图列表");
  const Node list = Node::named("panel_map").find("bg_main/Reward_map/Viewport/maps");
  // The first pair is spelled out so that the braces after it take its type. An empty tag means
  // that the label must carry no colour at all.
  for (const auto& [place, tag] : {std::pair{Node::named("map_13").find("btn_item"), ""},
                                   {Node::named("map_10").find("btn_item"), "<color=yellow>"},
                                   {Node::named("map_12").find("btn_item"), "<color=red>"},
                                   {list.child(9), "<color=yellow>"}}) {
    const Node& button = place;
    ASSERT_TRUE(button) << tag;
    const std::string label = Text(button.find("info")).text();
    EXPECT_TRUE(button.component<btn_item>()) << label;
    EXPECT_FALSE(button.flag("flat")) << label;
    if (*tag)
      EXPECT_THAT(label, HasSubstr(tag));
    else
      EXPECT_THAT(label, Not(HasSubstr("<color=")));
  }
}

TEST_F(Entries, WorldMapTakesTheTicketOrRefuses) {
  UI_Manager::I().TogglePanel(Panel_List::panel_map, true);
  step(1);
  attempt("confirm");
  // Taps the first child of the map's node, which brings up the description with its ticket line.
  send("tap map_7/#0");
  EXPECT_THAT(text("bg_main/base_info"), HasSubstr("门票要求： 血牙狼窟通行证"));
  // The refusal leaves the description open, so the same button can be pressed again once the
  // ticket is in the bag.
  EXPECT_THAT(send("press 进入地图").toasts, Contains("门票不足"));
  EXPECT_EQ(fought(), "");
  Battle_Tool::grant_item("血牙狼窟通行证", 1);
  send("press 进入地图");
  EXPECT_EQ(fought(), "血牙狼窟");
  EXPECT_EQ(held("血牙狼窟通行证"), 0);
  // Gives the description time to go before the test looks for it.
  send("wait 1");
  EXPECT_FALSE(sees("bg_main/base_info"));
}

TEST_F(Entries, DailyDungeonCountsItsAttemptsAndRefusesTheRest) {
  // One level below the limit, and then exactly on it further down.
  level(29);
  EXPECT_THAT(send("wait 0").toasts, testing::IsEmpty());
  const Node locked = window("Daily_copies");
  EXPECT_FALSE(locked.active());
  level(30);
  window("Daily_copies");
  EXPECT_THAT(text("Daily_copies"), HasSubstr("魔丸副本(0/1)"));
  send("tap Daily_copies/Scroll View/Viewport/Content/#1");
  send("confirm");
  EXPECT_EQ(fought(), "魔丸副本");
  // The attempt is counted when the fight opens, not when it is won, as the test leaves without
  // finishing it.
  EXPECT_EQ(SumSave::crt_needlist.map_count("魔丸副本"), 1);
  send("press 返回");
  // The count on the window has to be redrawn on return, because the test does not open it again.
  EXPECT_THAT(text("Daily_copies"), HasSubstr("魔丸副本(1/1)"));
  send("tap Daily_copies/Scroll View/Viewport/Content/#1");
  // The question is still asked when no attempt is left. The refusal comes on confirming, and the
  // stored count stays at 1.
  EXPECT_THAT(send("confirm").toasts, Contains("挑战次数不足"));
  EXPECT_EQ(SumSave::crt_needlist.map_count("魔丸副本"), 1);
}

TEST_F(Entries, TowerAndAbyssTakeTheirTickets) {
  window("Trial_Tower");
  EXPECT_THAT(text("Trial_Tower"), HasSubstr("当前进度0层"));
  EXPECT_THAT(send("press 挑战").toasts, Contains("材料 中品噬心魔种 不足"));
  Battle_Tool::grant_item("中品噬心魔种", 1);
  send("press 挑战");
  EXPECT_EQ(fought(), "试炼塔");
  // With a progress of 0 floors, the fight opens on the next one, floor 1.
  EXPECT_EQ(fight()->floor(), 1);
  send("press 返回");
  EXPECT_TRUE(sees("Trial_Tower")) << "closing the tower's fight shows the tower again";

  window("Endless_Battle");
  // The abyss takes the ticket that its window names.
  EXPECT_THAT(text("Endless_Battle"), HasSubstr("挑战消耗 中品噬心魔种 * 1"));
  Battle_Tool::grant_item("下品噬心魔种", 1);
  // This also shows that the tower spent its ticket, since one left over would let the abyss open
  // here.
  EXPECT_THAT(send("press 挑战").toasts, Contains("材料 中品噬心魔种 不足"));
  // The lower grade is neither accepted in place of the named ticket nor taken by the refusal.
  EXPECT_EQ(held("下品噬心魔种"), 1);
  Battle_Tool::grant_item("中品噬心魔种", 1);
  send("press 挑战");
  EXPECT_EQ(fought(), "无尽深渊");
  EXPECT_EQ(held("中品噬心魔种"), 0);
  // The abyss has no tower floor to report, and floor gives -1 for it.
  EXPECT_EQ(fight()->floor(), -1);
}

TEST_F(Entries, WorldBossTakesOneChallengeADay) {
  level(19);
  EXPECT_FALSE(window("world_Boss").active());
  level(20);
  // Sets the size of the blow: at this power it is expected to take between 5000 and 5999 off the
  // boss.
  SumSave::crt_MaxHero.totalPower = 10'000;
  // Kept so that the reward is checked as a difference, whatever amount the loaded records began
  // with.
  const int64_t point = SumSave::crt_user_unit.amount(currency_unit::历练);
  window("world_Boss");
  EXPECT_THAT(text("world_Boss"), HasSubstr("挑战次数:0/1"));
  // The tap itself strikes the boss; the box confirmed next only tells the reward.
  const Answer challenge = send("tap world_Boss/up_map");
  EXPECT_THAT(challenge.toasts, testing::IsEmpty());
  EXPECT_THAT(challenge.log, testing::IsEmpty());
  const Answer boxes = send("confirm");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "世界Boss挑战奖励");
  EXPECT_THAT(boxes.boxes[0].text, HasSubstr("历练 + 800\n魔丸 + 40\n荣誉 + 2"));
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::历练), point + 800);
  // The maxhp column holds the life that the boss has left, so it falls with each blow: from
  // 1000000 to between 994001 and 995000 here.
  const int64_t left = std::stoll(db.sql("SELECT maxhp FROM db_world_boss WHERE par = 1"));
  EXPECT_GE(left, 1'000'000 - 5999);
  EXPECT_LE(left, 1'000'000 - 5000);
  EXPECT_THAT(text("world_Boss"), HasSubstr("挑战次数:1/1"));
  EXPECT_THAT(text("world_Boss/information"), HasSubstr(SumSave::crt_hero.hero_name));
  EXPECT_THAT(send("tap world_Boss/up_map").toasts, Contains("挑战次数不足"));
  // The refused second challenge must leave the stored life exactly as the first one left it.
  EXPECT_EQ(std::stoll(db.sql("SELECT maxhp FROM db_world_boss WHERE par = 1")), left);
  // The next day, without a restart.
  SumSave::crt_needlist.DailyClear();
  // Draws the same window again, so the count has to come from the cleared record and not from a
  // new window.
  Node::named("world_Boss").component<Base_Mono>()->Show();
  EXPECT_THAT(text("world_Boss"), HasSubstr("挑战次数:0/1"));
}

TEST_F(Entries, ConfirmationsOfTheBattleAskWithTheirConfirmButtonAlone) {
  // High enough for both windows below: the dungeons open at 30 and the world boss at 20.
  level(30);
  SumSave::crt_MaxHero.totalPower = 10'000;
  struct Case {
    std::string title;
    std::function<void()> ask;
  };
  const std::vector<Case> cases = {
      {"清空战斗信息",
       [&] {
         UI_Manager::I().TogglePanel(Panel_List::panel_fight, true);
         step(1);
         send("tap panel_fight/Combat_statistics");
       }},
      {"挑战副本",
       [&] {
         window("Daily_copies");
         send("tap Daily_copies/Scroll View/Viewport/Content/#1");
       }},
      {"世界Boss挑战奖励",
       [&] {
         window("world_Boss");
         send("tap world_Boss/up_map");
       }},
  };
  // Confirming at the end of each turn clears the box away, so that the next title read belongs to
  // the next case.
  for (const Case& box : cases) {
    SCOPED_TRACE(box.title);
    box.ask();
    EXPECT_EQ(text("Alert/alertbg/base_info"), box.title);
    EXPECT_TRUE(sees("Alert/alertbg/btn_list/btn_success"));
    EXPECT_FALSE(sees("Alert/alertbg/btn_list/btn_close")) << "a 取消 that no rule answers";
    send("confirm");
  }
}

TEST_F(Entries, ChallengesOfOtherPlayersMeanwhileAllCount) {
  level(20);
  SumSave::crt_MaxHero.totalPower = 10'000;
  window("world_Boss");
  // Another player of the zone strikes after this window was drawn.
  db.sql(
      "UPDATE db_world_boss SET maxhp = '900000' WHERE par = 1;"
      "UPDATE user_world_boss_rank SET value = 'other,对手,100000' WHERE par = 1");
  send("tap world_Boss/up_map");
  const int64_t left = std::stoll(db.sql("SELECT maxhp FROM db_world_boss WHERE par = 1"));
  // The blow must come off the stored 900000. Working from the life read when the window was drawn
  // would write back about 995000 and undo the other player's blow.
  EXPECT_GE(left, 900'000 - 5999);
  EXPECT_LE(left, 900'000 - 5000);
  const std::string ranking = db.sql("SELECT value FROM user_world_boss_rank WHERE par = 1");
  // The hero's entry is added to the stored ranking, and the other player's entry must survive the
  // write.
  EXPECT_THAT(ranking, HasSubstr("other,对手,100000"));
  EXPECT_THAT(ranking, HasSubstr(SumSave::crt_user.uid));
}

TEST_F(Entries, TowerFloorKeepsTheFloorsOfOthers) {
  SumSave::crt_MaxHero.Type = 1;
  // Strong, sure and far-reaching blows, so that the first floor is cleared within the four
  // seconds waited below.
  SumSave::crt_MaxHero.damageMin = SumSave::crt_MaxHero.damageMax = 10'000'000;
  SumSave::crt_MaxHero.hit = 100'000;
  SumSave::crt_MaxHero.attack_distance = 200;
  // The panel has to exist before fight is dereferenced to open the map.
  UI_Manager::I().TogglePanel(Panel_List::panel_fight, true);
  db.sql(
      "DELETE FROM user_trial_towers WHERE par = 1;"
      "INSERT INTO user_trial_towers (par, value) VALUES (1, 'other,对手,30')");
  fight()->Open_Map(*ArrayHelper::FindBy(SumSave::db_maps, &user_map_vo::map_type, MapKind::trial_tower), 0,
                    {});
  send("wait 4");
  const std::string ranking = db.sql("SELECT value FROM user_trial_towers WHERE par = 1");
  EXPECT_THAT(ranking, HasSubstr("other,对手,30"));
  EXPECT_THAT(ranking, HasSubstr(SumSave::crt_user.uid + "," + SumSave::crt_MaxHero.show_name + ",1"));
}

TEST_F(Entries, ChallengeThatCannotBeSavedCostsNothing) {
  level(20);
  SumSave::crt_MaxHero.totalPower = 10'000;
  window("world_Boss");
  const int64_t point = SumSave::crt_user_unit.amount(currency_unit::历练);
  // Stopped only after the window has loaded, so that the failure falls on the challenge itself.
  db.stop();
  attempt("tap world_Boss/up_map");
  db.start();
  // The try, the reward and the boss's life must all stay as they were, so a failed save leaves
  // nothing half done.
  EXPECT_EQ(SumSave::crt_needlist.map_count(SumSave::db_world_boos.name), 0);
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::历练), point);
  EXPECT_TRUE(attempt("confirm").boxes.empty()) << "no reward";
  EXPECT_EQ(db.sql("SELECT maxhp FROM db_world_boss WHERE par = 1"), "1000000");
  // The same window is used again, without reopening, once the database is back.
  send("tap world_Boss/up_map");
  EXPECT_EQ(SumSave::crt_needlist.map_count(SumSave::db_world_boos.name), 1) << "the next try counts";
}

TEST_F(Entries, FallenBossIsFollowedByTheNextGeneration) {
  const Node boss = window("world_Boss");
  db.sql("UPDATE db_world_boss SET maxhp = '-20' WHERE par = 1");
  // The copy in memory is brought down together with the stored row, so both agree that the boss
  // has fallen.
  SumSave::db_world_boos.maxHp = -20;
  EXPECT_THAT(send("tap world_Boss/up_map").toasts, Contains("世界Boss已被击败"));
  boss.component<Base_Mono>()->Show();
  boss.component<Base_Mono>()->Show();
  // The columns come back with a tab between them. The second generation has twice the first one's
  // life, and a second advance would show a number above 2.
  EXPECT_EQ(db.sql("SELECT number, maxhp FROM db_world_boss WHERE par = 1"), "2\t2000000")
      << "one new generation, however often the panel opens";
  EXPECT_EQ(SumSave::crt_needlist.map_count(SumSave::db_world_boos.name), 0)
      << "a refused challenge is no try";
}

TEST_F(Entries, PalaceChallengeRefusesWithoutCountingWhileTheBossIsDown) {
  window("world_Boss");
  send("press 魔殿挑战");
  EXPECT_THAT(text("panel_TrialTower"), HasSubstr("挑战次数:0/3"));
  // The bar tells the zone's boss's life against its own whole, not against one fight's.
  EXPECT_EQ(text("panel_TrialTower/progress/Hp_Text"), "1000000/1000000");
  // Changed after the panel was drawn with a living boss, so the refusal must rest on the stored
  // life at the moment of the press.
  db.sql("UPDATE db_world_boss SET maxhp = '0' WHERE par = 1");
  EXPECT_THAT(send("press 进入魔殿").toasts, Contains("世界boss已死，请等待下一轮挑战"));
  EXPECT_THAT(text("panel_TrialTower"), HasSubstr("挑战次数:0/3"));
  // A boss with as little as 5 life left can still be challenged.
  db.sql("UPDATE db_world_boss SET maxhp = '5' WHERE par = 1");
  send("press 进入魔殿");
  EXPECT_EQ(fought(), "墟界魔殿");
  EXPECT_EQ(SumSave::crt_needlist.map_count("墟界魔殿"), 1);
}

TEST_F(Entries, PalaceChallengeBarStandsAtTheShareOfLifeTheZonesBossHasLeft) {
  // Set before the windows open, so that the first drawing already has half the life to show.
  db.sql("UPDATE db_world_boss SET maxhp = '500000' WHERE par = 1");
  window("world_Boss");
  send("press 魔殿挑战");
  EXPECT_EQ(text("panel_TrialTower/progress/Hp_Text"), "500000/1000000");
  // The share that the bar draws, whatever the scale of its own maximum.
  EXPECT_DOUBLE_EQ(Node::named("panel_TrialTower").find("progress").number("fraction"), 0.5);
}

TEST_F(Entries, LeaderboardShowsTheStoredOrder) {
  // The rows are stored in the expected order. The third has the highest level, 70, so sorting by
  // level on the way to the screen would put it first and fail the test.
  db.sql(
      "DELETE FROM user_rank WHERE par = 1;"
      "INSERT INTO user_rank (par, value) VALUES (1, "
      "'a,剑修,甲,50,9000;b,体修,乙,40,9000;c,法修,丙,70,8000')");
  window("offect_rank");
  const std::string rows = text("offect_rank/Scroll View");
  EXPECT_THAT(rows, HasSubstr("甲Lv.50"));
  EXPECT_LT(rows.find("甲Lv.50"), rows.find("乙Lv.40"));
  EXPECT_LT(rows.find("乙Lv.40"), rows.find("丙Lv.70"));
}

}  // namespace
}  // namespace yunxu
