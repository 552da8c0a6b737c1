// The battle screen on the real scene and server, with the shipped content.
#include "data/records/sum_save.h"
#include "frame/common/upcalls.h"
#include "frame/ui/ui_manager.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/engine.h"
#include "rules/battle/battle_attack.h"
#include "rules/battle/battle_health.h"
#include "rules/battle/damage_text_manager.h"
#include "rules/battle/panel_fight.h"
#include "rules/rules/combat_statistics.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

// Plays the battle panel through the in-process server and checks what the player would see or
// keep. The constructor loads the save and gives the hero fixed totals in SumSave::crt_MaxHero; a
// test can then adjust them, open the panel, call Open_Map and move time on with step() in frames
// or send("wait n") in seconds. Fighters are reached through the shared lists battleHeroHealths
// and battleMonsterHealths, kills and deaths through Combat_statistics, texts and rectangles
// through the node tree. Totals belong before Open_Map: a fighter on the field holds its own
// record, which hero_totals_changed() or Data() has to refresh.
class Battle : public DataTest {
 protected:
  Battle() {
    EXPECT_TRUE(load());
    // The fight is fought with totals given by hand, which a level gained in it must not replace.
    upcalls.compute_hero_totals = Upcalls::nothing;
    // Has to follow load(), because the name and level are copied from the loaded
    // SumSave::crt_hero.
    strong_hero();
  }

  /// Totals that beat the first maps.
  static void strong_hero() {
    // A reference to the shared record, so what is written here is what the battle reads and what
    // a test may change afterwards. Fields not set below keep what load() left in them.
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
    // Far above the dodge of the early monsters, so the hero's blows draw no miss roll, which is
    // made only when the hit is below the dodge.
    hero.hit = 100'000;
    hero.crit_damage = 150;
    hero.attack_speed = 90;
    hero.attack_distance = 200;
    hero.Heal_Hp = 10;
  }

  // Tests that go on to use the panel or its parts can assert on the returned Ref first. It may be
  // called again later to come back to the battle from another panel.
  Ref<panel_fight> open() {
    UI_Manager::I().TogglePanel(Panel_List::panel_fight, true);
    return UI_Manager::I().GetPanel<panel_fight>();
  }
  // Precondition: the name exists in db_maps, since the pointer that FindBy returns is
  // dereferenced at once.
  static const user_map_vo& map_named(const std::string& name) {
    return *ArrayHelper::FindBy(SumSave::db_maps, &user_map_vo::map_name, name);
  }

  struct Seen {
    std::string path;
    std::string text;
    // Screen units with top growing downwards, so bottom() is the larger value: top 100 and height
    // 24 give bottom 124.
    double left, top, width, height;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
  };
  /// The visible texts below a node, each with the rectangle of its letters on the screen.
  std::vector<Seen> seen_texts(const std::string& path) {
    std::vector<Seen> seen;
    for (const Json& node : send("tree " + path).nodes) {
      if (node["text"].text().empty()) continue;
      // The server sends the sides in the order left, top, width, height, and Seen takes them in
      // the same order.
      const auto& rect = node["rect"].array();
      seen.push_back({node["path"].text(), node["text"].text(), rect[0].number(), rect[1].number(),
                      rect[2].number(), rect[3].number()});
    }
    return seen;
  }
  // The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
  // at 10 and one starting at 10 are apart.
  static bool overlap(const Seen& a, const Seen& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
  }

  /// The hero of the field and a monster of the given title, which no blow of the fixture's hero kills, on
  /// 兵冢祭坛.
  std::pair<Node, Node> meet(const std::string& hero_name, const crtMaxHeroVO& monster_title) {
    // Set before the map opens, so that the hero's fighter is made with this name.
    SumSave::crt_MaxHero.show_name = hero_name;
    const auto fight = open();
    fight->Open_Map(map_named("兵冢祭坛"), false);
    // Monsters may arrive some frames after the map opens. The loop stops on the first frame that
    // has one, and the count keeps an empty field from looping forever.
    for (int i = 0; i < 600 && SumSave::battleMonsterHealths.empty(); ++i) step(1);
    const Node monster = SumSave::battleMonsterHealths.front()->node();
    // The record is read into a copy, changed and handed back whole through Data(record), so the
    // fields not named here keep what the map gave this monster.
    crtMaxHeroVO record = monster.component<BattleAttack>()->Data();
    record.show_name = monster_title.show_name;
    record.Monster_Lv = monster_title.Monster_Lv;
    record.life = monster_title.life;
    record.monster_attrList = monster_title.monster_attrList;
    record.MaxHP = 1'000'000'000'000;
    // With both ends at 0 the attack roll is 0, and a plain blow falls to the least damage, 1, so
    // the hero outlasts the frames the callers step.
    record.damageMin = record.damageMax = 0;
    monster.component<BattleAttack>()->Data(record);
    return {SumSave::battleHeroHealths.front()->node(), monster};
  }
  // Fills just the four fields that meet() copies onto the monster. The strength goes to the last
  // of the five elements; a metal of 0 leaves the monster without an element.
  static crtMaxHeroVO title(std::string name, int rank, int metal, enum_monster_state state) {
    crtMaxHeroVO record;
    record.show_name = std::move(name);
    record.Monster_Lv = rank;
    record.life = {0, 0, 0, 0, metal};
    record.monster_attrList = {to_int(state)};
    return record;
  }
  static std::string longest_monster_name() {
    // size() counts bytes, and a Chinese character takes 3 in UTF-8, so names written in such
    // characters alone rank by their number of characters. The table must not be empty, as
    // std::ranges::max has no answer for an empty range.
    return std::ranges::max(SumSave::db_monsters, {},
                            [](const crtMaxHeroVO& row) { return row.show_name.size(); })
        .show_name;
  }
};

TEST_F(Battle, HeroKillsTheMonstersOfTheFirstMap) {
  const auto fight = open();
  ASSERT_TRUE(fight);
  fight->Open_Map(SumSave::db_maps.front(), false);
  ASSERT_EQ(SumSave::battleHeroHealths.size(), 1u);
  ASSERT_EQ(SumSave::battleMonsterHealths.size(), 1u);
  // Level and experience are folded into one number because a level gained takes its cost out of
  // the experience. From level 3 with 900 to level 4 with 50, the experience falls but the sum
  // rises from 3'000'900 to 4'000'050.
  const int64_t exp = SumSave::crt_hero.hero_Exp + SumSave::crt_hero.hero_Lv * 1'000'000;
  send("wait 60");
  // The tests read maxnumber as the count of kills.
  EXPECT_GT(Combat_statistics::maxnumber, 3);
  EXPECT_GT(SumSave::crt_hero.hero_Exp + SumSave::crt_hero.hero_Lv * 1'000'000, exp);
  EXPECT_THAT(text("panel_fight/battle_pos/map_name"), testing::HasSubstr(SumSave::db_maps.front().map_name));
}

TEST_F(Battle, EveryKindOfMapIsFought) {
  SumSave::crt_MaxHero.Lv = 60;
  // The fixture's totals are meant for the first maps, so level and damage are raised before the
  // harder kinds are opened. Equal ends make each attack roll the same.
  SumSave::crt_MaxHero.damageMin = SumSave::crt_MaxHero.damageMax = 10'000'000;
  const auto fight = open();
  // Walks the enumerators by value, so it relies on the kinds being consecutive from ordinary to
  // endless_abyss. A kind added after endless_abyss is not reached until the bound is moved.
  for (int kind = MapKind::ordinary; kind <= MapKind::endless_abyss; ++kind) {
    const user_map_vo* map = ArrayHelper::FindBy(SumSave::db_maps, &user_map_vo::map_type, kind);
    ASSERT_TRUE(map) << kind;
    // The tower has its own overload, which takes the floor to start from, here the first. For the
    // others the flag is true only for a daily dungeon.
    kind == MapKind::trial_tower ? fight->Open_Map(*map, 0, {})
                                 : fight->Open_Map(*map, kind == MapKind::daily_dungeon);
    // Taken after Open_Map and anew for each kind, so kills on an earlier map cannot satisfy the
    // check below.
    const int64_t kills = Combat_statistics::maxnumber;
    send("wait 8");
    attempt("confirm");
    EXPECT_GT(Combat_statistics::maxnumber, kills) << map->map_name;
  }
}

TEST_F(Battle, WhatTheBattleYieldsIsSaved) {
  const auto fight = open();
  fight->Open_Map(map_named("落霞坡"), false);
  send("wait 90");
  ASSERT_TRUE(save());
  // Copies, not references: load() overwrites crt_hero and the currencies, and the comparison
  // needs the values from before it.
  const Hero_VO hero = SumSave::crt_hero;
  const int64_t pearls = SumSave::crt_user_unit.amount(currency_unit::灵珠);
  ASSERT_TRUE(load());
  EXPECT_EQ(SumSave::crt_resources.user_map_index, "落霞坡") << "the home map";
  EXPECT_EQ(SumSave::crt_hero.hero_Lv, hero.hero_Lv);
  EXPECT_EQ(SumSave::crt_hero.hero_Exp, hero.hero_Exp);
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::灵珠), pearls);
  // Level 1 without experience gives exactly 1'000'000, so this demands that the fight earned
  // something. Otherwise the equalities above could hold for a hero that never changed.
  EXPECT_GT(hero.hero_Lv * 1'000'000 + hero.hero_Exp, 1'000'000);
}

TEST_F(Battle, RunRepeatsFromItsSeed) {
  // A weak, inaccurate hero with a wide damage range makes the outcome depend on many draws:
  // damage, misses and critical blows. With the fixture's hit no miss roll would be made and less
  // would be compared.
  SumSave::crt_MaxHero.damageMin = 40;
  SumSave::crt_MaxHero.damageMax = 90;
  SumSave::crt_MaxHero.hit = 5;
  SumSave::crt_MaxHero.crit_rate = 20;
  const auto fight = open();
  const auto run = [&] {
    // What the last run left that draws depend on: its weather.
    SumSave::crt_player_buff.player_Buffs.clear();
    // Seeded before Open_Map, so that any draw made while the map opens is repeated as well.
    Random::seed(7);
    fight->Open_Map(map_named("葬旧墟"), false);
    send("wait 150");
    attempt("confirm");
    return text("panel_fight/info_list");
  };
  const std::string first = run();
  // Two empty logs would be equal too, so the first run must show at least one kill before the
  // comparison means anything.
  EXPECT_THAT(first, testing::HasSubstr("击杀"));
  EXPECT_EQ(run(), first);
}

TEST_F(Battle, FightersOfEveryReachMeetAndStayOnTheField) {
  const auto fight = open();
  // The fighters' row of the field.
  const float row = Node::named("panel_fight").find("battle_pos/player_pos").position().y;
  // From no reach at all, where the hero has to walk right up to the monster, to 5000, far more
  // than the 580 between the field's ends at -290 and 290.
  for (const int reach : {0, 60, 150, 500, 5000}) {
    SumSave::crt_MaxHero.attack_distance = reach;
    SumSave::crt_MaxHero.damageMin = SumSave::crt_MaxHero.damageMax = 10'000'000;
    fight->Open_Map(map_named("葬旧墟"), false);
    const int64_t kills = Combat_statistics::maxnumber;
    for (int second = 0; second < 12; ++second) {
      // One second at a time, so that a fighter who strays in the middle of the fight is caught
      // even if it is back in place at the end.
      step(frames_per_second);
      for (const auto* side : {&SumSave::battleHeroHealths, &SumSave::battleMonsterHealths}) {
        for (const auto& fighter : *side) {
          const Vec2 at = fighter->node().position();
          EXPECT_LE(std::abs(at.x), 290) << reach;
          // Compared exactly: a fighter moves along x alone, so its y stays the very number it was
          // placed with.
          EXPECT_EQ(at.y, row) << reach;
        }
      }
    }
    EXPECT_GT(Combat_statistics::maxnumber, kills) << "the hero of reach " << reach << " strikes";
  }
}

TEST_F(Battle, DailyDungeonPaysOnceAndEndsOnTheHomeMap) {
  SumSave::crt_MaxHero.Lv = 60;
  SumSave::crt_MaxHero.damageMin = SumSave::crt_MaxHero.damageMax = 10'000'000;
  const int64_t pills = SumSave::crt_user_unit.amount(currency_unit::魔丸);
  const auto fight = open();
  fight->Open_Map(map_named("魔丸副本"), true);
  send("wait 20");
  // An exact sum, so a dungeon that paid twice would show pills + 64 and fail.
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::魔丸), pills + 32);
  ASSERT_TRUE(fight->current_map());
  // The dungeon leaves the field on its own within the twenty seconds. Home here is the first map,
  // the one the loaded hero belongs to.
  EXPECT_EQ(fight->current_map()->map_name, SumSave::db_maps.front().map_name);
  // The home map fights on with one monster at a time and a living hero.
  EXPECT_LE(SumSave::battleMonsterHealths.size(), 1u);
  EXPECT_EQ(SumSave::battleHeroHealths.size(), 1u);
  EXPECT_EQ(Combat_statistics::detead, 0);
  // The answer to confirm carries the boxes it closed, which is how their titles can be counted
  // afterwards.
  const Answer boxes = send("confirm");
  EXPECT_EQ(
      std::ranges::count_if(boxes.boxes, [](const Answer::Box& box) { return box.title == "魔丸副本"; }), 2)
      << "the herb of the entry and the one reward";
}

TEST_F(Battle, FallenHeroRisesOnTheSameMapAfterFiveSeconds) {
  // With one point of life and no healing, a blow of the present life is sure to kill, and the
  // life after rising can be compared with an exact number.
  SumSave::crt_MaxHero.MaxHP = 1;
  SumSave::crt_MaxHero.Heal_Hp = 0;
  const auto fight = open();
  fight->Open_Map(map_named("葬旧墟"), false);
  // Held in a variable of its own, because the list drops the hero when it dies.
  const auto hero = SumSave::battleHeroHealths.front();
  hero->TakeDamage(hero->HP, DamageEnum::普通伤害);
  // Four seconds fall inside the five of the wait, and the further 1.2 make 5.2, just past it.
  // Keep the two waits on either side of five seconds.
  send("wait 4");
  EXPECT_TRUE(SumSave::battleHeroHealths.empty());
  EXPECT_EQ(Combat_statistics::detead, 1);
  // While the hero is down, the map's name gives way to the countdown.
  EXPECT_THAT(text("panel_fight/battle_pos/map_name"), testing::HasSubstr("复活剩余时间"));
  send("wait 1.2");
  EXPECT_EQ(fight->current_map()->map_name, "葬旧墟");
  ASSERT_EQ(SumSave::battleHeroHealths.size(), 1u);
  EXPECT_EQ(SumSave::battleHeroHealths.front()->HP, 1);
}

TEST_F(Battle, NewTotalsReachTheFighterAtOnceAndKeepItsLife) {
  const auto fight = open();
  fight->Open_Map(SumSave::db_maps.front(), false);
  const auto hero = SumSave::battleHeroHealths.front();
  // Below the maximum of 5000, so that a change of maximum has something to disturb. When the
  // maximum goes to 8000 the life must stay 1200; refilling would give 8000 and scaling 1920.
  hero->HP = 1200;
  SumSave::crt_MaxHero.MaxHP = 8000;
  SumSave::crt_MaxHero.damageMax = 999;
  // Writing to crt_MaxHero alone does not reach the fighter. This call carries the new totals into
  // its life and its record without opening the map again.
  panel_fight::hero_totals_changed();
  EXPECT_EQ(hero->maxHP, 8000);
  EXPECT_EQ(hero->HP, 1200);
  EXPECT_EQ(hero->node().component<BattleAttack>()->Data().damageMax, 999);
  SumSave::crt_MaxHero.MaxHP = 1000;
  panel_fight::hero_totals_changed();
  EXPECT_EQ(hero->HP, 1000) << "life stays within the new maximum";
}

TEST_F(Battle, HeroNamedLikeAMonsterKeepsItsOwnFigure) {
  // A monster's name, given to the hero. The figure has to be chosen by the side a fighter stands
  // on, since a choice by name would put the monster's component on the hero.
  SumSave::crt_MaxHero.show_name = "山野鸡";
  const auto fight = open();
  fight->Open_Map(SumSave::db_maps.front(), false);
  send("wait 30");
  ASSERT_EQ(SumSave::battleHeroHealths.size(), 1u);
  EXPECT_TRUE(SumSave::battleHeroHealths.front()->node().component<player_battle_attck>());
  for (const auto& monster : SumSave::battleMonsterHealths)
    EXPECT_TRUE(monster->node().component<monster_battle_attck>());
  EXPECT_GT(Combat_statistics::maxnumber, 3);
}

TEST_F(Battle, TowerFloorPaysAndLeadsToTheNext) {
  SumSave::crt_MaxHero.Lv = 60;
  SumSave::crt_MaxHero.damageMin = SumSave::crt_MaxHero.damageMax = 10'000'000;
  const int64_t point = SumSave::crt_user_unit.amount(currency_unit::历练);
  const auto fight = open();
  // The floor argument counts from 0, so 19 opens the floor shown as 20.
  fight->Open_Map(map_named("试炼塔"), 19, {});
  EXPECT_THAT(text("panel_fight/battle_pos/map_name"), testing::HasSubstr("(20层)"));
  send("wait 3");
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::历练), point + 30'000);
  // Exact counts, so both the reward given twice and the reward left out fail.
  EXPECT_EQ(SumSave::crt_bag_resources.count("下品噬心魔种"), 5);
  EXPECT_EQ(SumSave::crt_bag_resources.count("万鸦壶"), 1);
  const auto* own = SumSave::crt_Trial_Tower_rank.find(SumSave::crt_user.uid);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->value, 20);
  // floor() counts from 1 and already names the next floor once this one has paid. The title
  // follows when that floor opens, hence the further wait before it is read.
  EXPECT_EQ(fight->floor(), 21);
  send("wait 6");
  EXPECT_THAT(text("panel_fight/battle_pos/map_name"), testing::HasSubstr("(21层)"));
}

TEST_F(Battle, DeepTowerFloorsAndStoppedClocksStillFight) {
  // Floor 400 makes a monster whose attack speed is far below zero, and whose life passes 64 bits.
  SumSave::crt_MaxHero.attack_speed = 0;
  // Enough life for the hero to last ten seconds against a monster of floor 400, so that blows
  // from both sides can appear in the log.
  SumSave::crt_MaxHero.MaxHP = 1'000'000'000;
  const auto fight = open();
  fight->Open_Map(map_named("试炼塔"), 399, {});
  const auto monster = SumSave::battleMonsterHealths.front();
  // The computed life is held at the largest 64-bit value instead of wrapping round to a negative
  // one.
  EXPECT_EQ(monster->maxHP, std::numeric_limits<int64_t>::max());
  const auto hero = SumSave::battleHeroHealths.front();
  send("wait 10");
  // Life this large regenerates back to the top at single precision, so the log tells the blows.
  const std::string log = text("panel_fight/info_list");
  EXPECT_THAT(log, testing::HasSubstr(monster->node().component<BattleAttack>()->Data().show_name + " 受到"))
      << "the hero strikes";
  EXPECT_THAT(log, testing::HasSubstr(SumSave::crt_MaxHero.show_name + " 受到")) << "the monster strikes";
}

TEST_F(Battle, TopLevelHeroStaysThere) {
  // hero_lv_list is indexed by level, so its last index is the highest level.
  const int top = count_of(SumSave::db_lvs.hero_lv_list) - 1;
  SumSave::crt_hero.hero_Lv = top;
  SumSave::crt_hero.hero_Exp = 4'000'000'000'000;
  const auto fight = open();
  fight->Open_Map(SumSave::db_maps.front(), false);
  // At one level a frame, ten frames are ample for a wrong rise to show, yet the fight is so short
  // that the experience can still be compared exactly.
  step(10);
  EXPECT_EQ(SumSave::crt_hero.hero_Lv, top);
  EXPECT_EQ(SumSave::crt_hero.hero_Exp, 4'000'000'000'000);
}

TEST_F(Battle, EnoughExperienceRaisesOneLevelAFrame) {
  // The entry at the current level is the experience needed to leave it. Starting with need + 50,
  // the hero rises once and keeps the 50 left over.
  const int64_t need = SumSave::db_lvs.hero_lv_list.at(SumSave::crt_hero.hero_Lv);
  const int level = SumSave::crt_hero.hero_Lv;
  SumSave::crt_hero.hero_Exp = need + 50;
  const auto fight = open();
  fight->Open_Map(SumSave::db_maps.front(), false);
  step(1);
  EXPECT_EQ(SumSave::crt_hero.hero_Lv, level + 1);
  EXPECT_EQ(SumSave::crt_hero.hero_Exp, 50);
}

TEST_F(Battle, LogKeepsItsLast81LinesNewestLast) {
  const auto fight = open();
  fight->Open_Map(SumSave::db_maps.front(), false);
  send("wait 240");
  const Node lines = Node::named("panel_fight").find("info_list/Viewport/Content");
  // The log has to be full before the next line is added. Only then does an unchanged count prove
  // that the oldest line went out.
  ASSERT_EQ(lines.child_count(), panel_fight::max_log_lines) << "four minutes fill the log";
  // Sent from the hero's node up through its ancestors, so the line enters the log by way of the
  // panel above the fighter.
  SumSave::battleHeroHealths.front()->node().call_ancestor(BattleAttack::levels_to_screen, "show_battle_info",
                                                           std::string("最后一行"));
  EXPECT_EQ(lines.child_count(), panel_fight::max_log_lines);
  EXPECT_EQ(Text(lines.child(panel_fight::max_log_lines - 1)).text(), " 最后一行");
}

TEST_F(Battle, ABattleScreenMadeAgainInTheFrameItsForerunnerLeavesCarriesTheFloatingNumbers) {
  ASSERT_TRUE(open());
  // Logging in again from the login screen discards the panels and makes the battle screen anew before the
  // frame ends, while the old one still waits to be destroyed.
  UI_Manager::I().discard_panels(Panel_List::panel_main);
  ASSERT_TRUE(open());
  // Ends the frame and with it the old screen, whose going must not clear the Instance that the
  // new screen has set.
  step();
  ASSERT_TRUE(DamageTextManager::Instance) << "a flying skill would never land again";
  EXPECT_EQ(DamageTextManager::Instance->node(),
            Node::named("panel_fight").find("battle_pos/DamageTextPool"));
}

TEST_F(Battle, DamageNumbersFollowTheirSettingWhileTheLogGoesOn) {
  const auto fight = open();
  fight->Open_Map(SumSave::db_maps.front(), false);
  const Node lines = Node::named("panel_fight").find("info_list/Viewport/Content");
  // Hidden, shown and hidden again, so that the change is seen in both directions and does not
  // depend on the setting the save began with.
  for (const auto& [option, shown] :
       {std::pair{"隐藏", false}, std::pair{"显示", true}, std::pair{"隐藏", false}}) {
    SCOPED_TRACE(option);
    UI_Manager::I().TogglePanel(Panel_List::panel_setting, true);
    step(1);
    attempt("confirm");
    send(fmt::format("set panel_setting/bg_main/Scroll View/Viewport/Content/#1/Dropdown {}", option));
    open();
    // The numbers shown before have faded.
    step(61);
    // A full log drops a line for each new one and its count stands still, so -1 marks that growth
    // cannot be checked in this pass.
    const int logged = lines.child_count() == panel_fight::max_log_lines ? -1 : lines.child_count();
    ASSERT_FALSE(SumSave::battleHeroHealths.empty());
    SumSave::battleHeroHealths.front()->TakeDamage(1, DamageEnum::普通伤害);
    step(1);
    int numbers = 0;
    for (const Json& node : send("tree panel_fight/battle_pos/DamageTextPool").nodes)
      numbers += !node["text"].text().empty();
    EXPECT_EQ(numbers > 0, shown);
    if (logged >= 0) {
      EXPECT_GT(lines.child_count(), logged) << "the blow's line is logged all the same";
    }
  }
  ASSERT_TRUE(save());
  // The whole row is compared, so a change that spilled into another setting would fail as well.
  EXPECT_EQ(db.sql("SELECT setting_value FROM mo_user_setting"), "0 1 0 0 0 0 0 0 0");
}

TEST_F(Battle, LongestTextsOfTheFieldStayWholeAndOnTheScreen) {
  using Rect = std::array<double, 4>;
  // The two secret manuals of the longest names, on the bar.
  std::vector<const base_skill_vo*> manuals;
  for (const base_skill_vo& row : SumSave::db_skills)
    if (row.skill_type == to_int(skill_btn_list::秘笈)) manuals.push_back(&row);
  // Longest first. The sort is stable, so names of equal length keep the order of the table and
  // the choice is the same on each run.
  std::ranges::stable_sort(manuals, std::greater{},
                           [](const base_skill_vo* row) { return row->skillname.size(); });
  ASSERT_GE(manuals.size(), 2u);
  SumSave::crt_skills.clear();
  for (int slot = 1; slot <= 2; ++slot) {
    // A copy of the row, because user_values is written next and the shared table db_skills must
    // stay as it was loaded.
    auto skill = std::make_shared<base_skill_vo>(*manuals[static_cast<std::size_t>(slot - 1)]);
    skill->user_values = {skill->skillname, "1", std::to_string(slot), "0"};
    SumSave::crt_skills.push_back(skill);
  }
  const auto fight = open();
  fight->Open_Map(map_named("兵冢祭坛"), false);
  // A log of long and short lines, its newest at the end.
  const Node hero = SumSave::battleHeroHealths.front()->node();
  // Every third line is long, 14 of the 40, and the total stays under the log's limit, so none of
  // them is dropped.
  for (int i = 0; i < 40; ++i) {
    hero.call_ancestor(
        BattleAttack::levels_to_screen, "show_battle_info",
        std::string(i % 3 == 0 ? "祭坛剑冢之魂 受到 暴击技能伤害 效果造成123456789伤害" : "获得 灵草 * 1"));
  }
  for (int i = 0; i < 600 && SumSave::battleMonsterHealths.empty(); ++i) step(1);
  ASSERT_FALSE(SumSave::battleMonsterHealths.empty());
  // The monster of the longest name, a boss, where monsters come onto the field.
  const Node monster = SumSave::battleMonsterHealths.front()->node();
  crtMaxHeroVO boss = monster.component<BattleAttack>()->Data();
  boss.show_name = std::ranges::max(SumSave::db_monsters, {}, [](const crtMaxHeroVO& row) {
                     return row.show_name.size();
                   }).show_name;
  boss.Monster_Lv = 3;
  boss.life = {0, 0, 0, 0, 220};
  boss.monster_attrList = {to_int(enum_monster_state::恐惧的)};
  monster.component<BattleAttack>()->Data(boss);
  // The place where a long title has the least room to the right, which is what the check against
  // 720 needs.
  monster.set_position(Node::named("panel_fight").find("battle_pos/monster_pos").position());
  DamageTextManager::Instance->ShowDamageText(DamageEnum::暴击技能伤害, "123456789", monster, 1);
  step(1);

  OrderedMap<std::string, std::pair<Rect, std::string>> seen;
  for (const Json& node : send("tree panel_fight").nodes) {
    const auto& rect = node["rect"].array();
    seen[node["path"].text()] = {Rect{rect[0].number(), rect[1].number(), rect[2].number(), rect[3].number()},
                                 node["text"].text()};
  }
  const auto ends_with = [](const std::string& path, std::string_view end) { return path.ends_with(end); };
  int titles = 0, labels = 0, lines = 0, numbers = 0;
  const Rect log = seen.value_or("Scene/Canvas/panel_fight/info_list/Viewport", {}).first;
  const Rect figure =
      seen.value_or("Scene/Canvas/panel_fight/battle_pos/monster_pos/monster_battle_attck_item/Appearance",
                    {})
          .first;
  for (const auto& [path, node] : seen) {
    const auto& [rect, text] = node;
    if (ends_with(path, "base_info/info") && contains(text, boss.show_name)) {
      ++titles;
      EXPECT_GE(rect[0], 0) << text;
      EXPECT_LE(rect[0] + rect[2], 720) << text << " runs off the right of the screen";
    } else if (contains(path, "special_skill/") && ends_with(path, "/info")) {
      // Counted here and compared after the loop, because a changed path would otherwise match
      // nothing and let each check pass unseen.
      ++labels;
      // A character of the bar's size is as wide as the size, 20.
      EXPECT_GE(rect[2], 20.0 * static_cast<double>(text.size() / 3)) << text << " wraps below its cell";
    } else if (contains(path, "info_list/Viewport/Content/") && !text.empty()) {
      ++lines;
      // Lines scrolled wholly out of view are counted but not measured. With a view from 100 to
      // 300, a line that ends at 100 or starts at 300 is out, while one from 90 to 110 is cut and
      // must fail.
      if (rect[1] + rect[3] <= log[1] || rect[1] >= log[1] + log[3]) continue;
      EXPECT_GE(rect[1], log[1] - 0.5) << text << " is cut at the top of the log";
      EXPECT_LE(rect[1] + rect[3], log[1] + log[3] + 0.5) << text << " is cut at the bottom of the log";
    } else if (contains(path, "DamageTextPool/") && !text.empty()) {
      ++numbers;
      EXPECT_LE(rect[1] + rect[3], figure[1] + figure[3] / 2) << text << " lies on the middle of the figure";
    }
  }
  EXPECT_EQ(titles, 1);
  EXPECT_EQ(labels, 2);
  EXPECT_GT(lines, 3);
  EXPECT_EQ(numbers, 1);
}

TEST_F(Battle, FloatingNumbersOfOneMomentStackAndStayOnTheScreen) {
  ASSERT_TRUE(open());
  const Node stage = Node::named("panel_fight").find("battle_pos");
  ASSERT_TRUE(DamageTextManager::Instance);
  // The numbers shown, each as left, top, width and height, most of the way through their rise, when the
  // drift has carried them furthest.
  const auto risen = [&] {
    step(45);
    std::vector<std::vector<double>> rects;
    for (const Json& node : send("tree panel_fight/battle_pos/DamageTextPool").nodes) {
      if (node["text"].text().empty()) continue;
      std::vector<double> rect;
      for (const Json& side : node["rect"].array()) rect.push_back(side.number());
      rects.push_back(rect);
    }
    return rects;
  };
  // The second value is the drift that leads off the screen from that side: right for the monster,
  // left for the hero.
  for (const auto& [fighter, away] : {std::pair{"monster_pos", 1}, std::pair{"player_pos", -1}}) {
    SCOPED_TRACE(fighter);
    const Node near_edge = stage.find(fighter);
    // A blow and its true damage, as a fighter takes them in one frame, and a long number drifting outwards.
    DamageTextManager::Instance->ShowDamageText(DamageEnum::普通伤害, "148", near_edge, -away);
    DamageTextManager::Instance->ShowDamageText(DamageEnum::真实伤害, "300", near_edge, away);
    DamageTextManager::Instance->ShowDamageText(DamageEnum::暴击伤害, "123456789", near_edge, away);
    const auto numbers = risen();
    ASSERT_EQ(numbers.size(), 3u);
    for (size_t i = 0; i < numbers.size(); ++i) {
      EXPECT_GE(numbers[i][0], 0) << i << " runs off the left of the screen";
      EXPECT_LE(numbers[i][0] + numbers[i][2], 720) << i << " runs off the right of the screen";
      // Each pair must differ in height by nine tenths of a number's own height: numbers 40 high
      // have to be 36 apart.
      for (size_t j = 0; j < i; ++j)
        EXPECT_GE(std::abs(numbers[i][1] - numbers[j][1]), numbers[i][3] * 0.9) << i << " lies on " << j;
    }
    // Once they have faded, the next number starts at the fighter again.
    step(60);
    DamageTextManager::Instance->ShowDamageText(DamageEnum::普通伤害, "148", near_edge, away);
    const auto next = risen();
    ASSERT_EQ(next.size(), 1u);
    // Both numbers were read 45 frames after they appeared, so equal tops mean an equal start. The
    // lone number is gone before the other fighter's three are read.
    EXPECT_EQ(next[0][1], numbers[0][1]);
  }
}

TEST_F(Battle, TitlesStayApartAndWholeAtEveryDistance) {
  const struct {
    const char* hero;
    crtMaxHeroVO monster;
  } meetings[] = {
      {"公良伯磊", title("兵冢剑灵", 2, 220, enum_monster_state::感染的)},
      {"公良伯磊", title(longest_monster_name(), 3, 22000, enum_monster_state::恐惧的)},
  };
  for (const auto& [hero_name, monster_title] : meetings) {
    SCOPED_TRACE(monster_title.show_name);
    const auto [hero, monster] = meet(hero_name, monster_title);
    // From the far side of the field to melee, and past the hero.
    for (const float away : {600.f, 400.f, 260.f, 200.f, 120.f, 40.f, 0.f, -40.f}) {
      SCOPED_TRACE(away);
      monster.set_position(hero.position() + Vec2{away, 0});
      step(1);
      std::vector<Seen> titles;
      for (const Seen& text : seen_texts("panel_fight/battle_pos"))
        if (text.path.ends_with("base_info/info")) titles.push_back(text);
      ASSERT_EQ(titles.size(), 2u);
      for (const Seen& each : titles) {
        EXPECT_GE(each.left, 0) << each.text;
        EXPECT_LE(each.right(), 720) << each.text;
      }
      // The letters stand inside their plates, 10 from each end.
      const auto& [left, right] =
          std::minmax(titles[0], titles[1], [](const Seen& a, const Seen& b) { return a.left < b.left; });
      // With 10 of plate beyond the letters on either side, a gap of 20 is the point where the two
      // plates just touch.
      EXPECT_GE(right.left - left.right(), 20) << left.text << " touches " << right.text;
    }
  }
}

TEST_F(Battle, LogLinesOfAnOrdinaryMonsterAtLevel100FitOnOneRowBesideTheStatistics) {
  // Replaces the list with 120 zeros, so index 106 exists and just the two entries set below carry
  // a bonus.
  SumSave::crt_MaxHero.bufflist.assign(120, 0);
  SumSave::crt_MaxHero.bufflist[100] = SumSave::crt_MaxHero.bufflist[106] = 100;
  // The hero takes seven blows of 654'321 below, 4'580'247 in all, which the fixture's life of
  // 5000 would not survive.
  SumSave::crt_MaxHero.MaxHP = 1'000'000'000'000;
  const auto [hero, monster] = meet("公良伯磊", title("兵冢剑灵", 1, 0, enum_monster_state::正常的));
  for (const auto& [fighter, blow] : {std::pair{monster, 1'234'567}, std::pair{hero, 654'321}}) {
    for (const DamageEnum kind :
         {DamageEnum::普通伤害, DamageEnum::真实伤害, DamageEnum::暴击伤害, DamageEnum::未命中,
          DamageEnum::技能伤害, DamageEnum::暴击技能伤害, DamageEnum::技能未命中})
      fighter.component<BattleHealth>()->TakeDamage(blow, kind);
  }
  // A kill of seven-digit rewards, with bonuses as large.
  crtMaxHeroVO record = monster.component<BattleAttack>()->Data();
  record.Exp = 9'876'543;
  record.unit = 1'234'567;
  record.MaxHP = 9'999'999;
  // The rewards have to be in the monster's record before the fatal blow, as the lines of the kill
  // are written from them.
  monster.component<BattleAttack>()->Data(record);
  monster.component<BattleHealth>()->TakeDamage(record.MaxHP, DamageEnum::暴击技能伤害);
  // A boss's longer line may wrap.
  hero.call_ancestor(BattleAttack::levels_to_screen, "show_battle_info",
                     longest_monster_name() + " 受到 暴击技能伤害 效果造成1234567伤害");
  // Beside it, the statistics of a long stretch of play, which keep to their rows.
  Combat_statistics::exp = Combat_statistics::moeny = 9'876'543'210;
  Combat_statistics::maxnumber = 123'456;
  // The counters were written directly, so the panel has to be told to put them into its texts.
  UI_Manager::I().GetPanel<panel_fight>()->Show_Combat_statistics();
  step(1);
  const std::vector<Seen> lines = seen_texts("panel_fight/info_list/Viewport/Content");
  // The shortest line is taken as one row. A line of two rows is about twice as high, so one and a
  // half rows tells them apart: with rows of 24 the border is 36.
  const double row = std::ranges::min(lines, {}, &Seen::height).height;
  EXPECT_GE(row, 20);
  int ordinary = 0, boss = 0;
  for (const Seen& line : lines) {
    if (contains(line.text, longest_monster_name())) {
      ++boss;
      EXPECT_GT(line.height, row * 1.5) << line.text << " is meant to wrap here";
    } else {
      ++ordinary;
      EXPECT_LT(line.height, row * 1.5) << line.text << " wraps, " << line.width << " wide";
    }
  }
  // Seven kinds of blow on each of two fighters, and at least three more lines from the kill, 17
  // together.
  EXPECT_GE(ordinary, 2 * 7 + 3);
  EXPECT_EQ(boss, 1);
  EXPECT_THAT(send("misfits panel_fight").misfits, testing::IsEmpty());
}

TEST_F(Battle, FloatingNumbersColoursReadOnTheirPlate) {
  const auto fight = open();
  ASSERT_TRUE(DamageTextManager::Instance);
  const DamageTextManager& numbers = *DamageTextManager::Instance;
  // 4.5 is the least contrast that WCAG asks for normal text at level AA.
  for (const Color color : {numbers.normalColor, numbers.volleyColor, numbers.readlyColor})
    EXPECT_GE(contrast_ratio(color, numbers.plateColor), 4.5) << color.r << " " << color.g << " " << color.b;
  EXPECT_EQ(numbers.plateColor.a, 1) << "a plate that lets the field through reads less";
}

TEST_F(Battle, NumbersOfOneMomentAtMeleeLieOnNoOtherTextAndHoldBeforeTheyFade) {
  const auto [hero, monster] =
      meet("公良伯磊", title(longest_monster_name(), 3, 22000, enum_monster_state::恐惧的));
  monster.set_position(hero.position() + Vec2{120, 0});
  // A blow and its true damage, a critical skill hit of seven digits, and the hero's blows taken, in one
  // frame.
  const Node pool = Node::named("panel_fight").find("battle_pos/DamageTextPool");
  auto& manager = *DamageTextManager::Instance;
  manager.ShowDamageText(DamageEnum::暴击技能伤害, "1234567", monster, 1);
  manager.ShowDamageText(DamageEnum::真实伤害, "300000", monster, -1);
  manager.ShowDamageText(DamageEnum::普通伤害, "654321", monster, 1);
  manager.ShowDamageText(DamageEnum::暴击伤害, "98765", hero, -1);
  manager.ShowDamageText(DamageEnum::未命中, "1", hero, 1);
  int frames = 0;
  // Frames since the numbers appeared, not steps between checks. The loop steps the difference
  // each time: 1, 19, 16, 14 and 8.
  for (const int at : {1, 20, 36, 50, 58}) {
    SCOPED_TRACE(at);
    step(at - frames);
    frames = at;
    std::vector<Seen> numbers, others;
    for (const Seen& text : seen_texts("panel_fight/battle_pos"))
      (contains(text.path, "DamageTextPool/") ? numbers : others).push_back(text);
    ASSERT_EQ(numbers.size(), 5u);
    for (size_t i = 0; i < numbers.size(); ++i) {
      EXPECT_GE(numbers[i].left, 0) << numbers[i].text;
      EXPECT_LE(numbers[i].right(), 720) << numbers[i].text;
      for (size_t j = 0; j < i; ++j)
        EXPECT_FALSE(overlap(numbers[i], numbers[j])) << numbers[i].text << " covers " << numbers[j].text;
      for (const Seen& other : others)
        EXPECT_FALSE(overlap(numbers[i], other)) << numbers[i].text << " covers " << other.text;
    }
    // Each holds at full strength for 0.6 s, then fades.
    for (const Node& number : pool.children()) {
      // The pool also holds nodes that show nothing at present, and their alpha says nothing about
      // a living number.
      if (!number.active_self()) continue;
      // 36 frames are the 0.6 s at sixty frames a second, so the checks at 1, 20 and 36 must find
      // full strength and those at 50 and 58 less.
      if (at <= 36)
        EXPECT_EQ(number.alpha(), 1);
      else
        EXPECT_LT(number.alpha(), 1);
    }
  }
  step(60 - frames);
  EXPECT_TRUE(std::ranges::none_of(pool.children(), [](const Node& number) { return number.active_self(); }))
      << "a number lives a second";
}

}  // namespace
}  // namespace yunxu
