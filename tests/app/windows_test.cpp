// Every window that a player can reach, opened through one table on a rich character and on a new one, with
// a picture of each. A logged error, a missing picture or a missing template fails the window that showed it.
// WINDOW_SHOTS names a folder that keeps the pictures; without it they go to a folder that is then removed.
#include <cstdlib>
#include <filesystem>
#include <map>

#include "app/window_table.h"
#include "platform/scene/resources.h"
#include "platform/widgets/widgets.h"
#include "support/client.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* worn_kinds =
    "('武器','衣服','头盔','项链','护臂','戒指','手镯','扳指','腰带','靴子','护符','灵宝','勋章','饰品','"
    "玉佩','披风')";

/// A character far along: level 100, the best equipment of its level worn at quality 7 and +20, the wallet in
/// the tens of millions, a name of four characters (the longest that names are made of), and the longest
/// names of the content in its bag, its skills and its pet. Every window opens for it, with lists full of
/// what the content has, and the widest texts that a player meets. The items come from the content itself, so
/// that a new item is shown too.
std::string rich_character() {
  return fmt::format(
      "UPDATE mo_user_hero SET hero_lv = '100', hero_name = '公良伯磊';"
      "UPDATE mo_user SET value = "
      "'99999949,999999999,9999949,9876543,9876543,9876543,0,0,0,0,0,0,0,0,0,0,0,0,';"
      "UPDATE mo_user_value SET "
      " material_value = (SELECT GROUP_CONCAT(CONCAT(Name, ' 99') ORDER BY id SEPARATOR ',') FROM db_stditems"
      "                   WHERE StdMode NOT IN {0}),"
      " bag_value = (SELECT GROUP_CONCAT(CONCAT(Name, ' 0 0 0') ORDER BY id SEPARATOR ';') FROM db_stditems"
      "              WHERE StdMode IN {0} AND id % 4 = 0),"
      " house_value = (SELECT GROUP_CONCAT(CONCAT(Name, ' 0 0 0') ORDER BY id SEPARATOR ';') FROM db_stditems"
      "                WHERE StdMode IN {0} AND id % 4 = 1),"
      " equip_value = (SELECT GROUP_CONCAT(CONCAT(Name, ' 20 7 0') SEPARATOR ';') FROM db_stditems WHERE id "
      "IN"
      "                (SELECT MIN(id) FROM db_stditems AS s WHERE StdMode IN {0} AND need_lv ="
      "                 (SELECT MAX(need_lv) FROM db_stditems AS t WHERE t.StdMode = s.StdMode AND need_lv "
      "<= 100)"
      "                 GROUP BY StdMode)),"
      " skill_value = (SELECT GROUP_CONCAT(CONCAT(skill_name, ' ', skill_max_lv, ' 0 0') ORDER BY id"
      "                SEPARATOR ';') FROM db_magic);"
      "INSERT INTO mo_user_world (uid, World_Lv, user_value)"
      " SELECT uid, 3, '2030-01-01 12:00:00&999999' FROM mo_user_hero;"
      "UPDATE mo_user_pet SET user_value = CONCAT((SELECT petName FROM db_pet"
      "  ORDER BY CHAR_LENGTH(petName) DESC, id LIMIT 1), ',2030-01-01 12:00:00,1,1,0,"
      "370 0 0 0 0 0 25 0 0 0 0 6 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 |"
      "27 0 0 0 0 0 4 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 |"
      "1 0 0 0 0 0 1 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ,0');"
      "INSERT INTO server_mail (mail_time, mail_par, uid, user_value, `dec`, moeny)"
      " SELECT '2030-01-01 09:00:00', 1, uid, '1 灵珠 500,2 宠物口粮 3', '道友安好', 30 FROM mo_user_hero;",
      worn_kinds);
}

class Windows : public PlayTest {
 protected:
  Windows() {
    if (const char* chosen = std::getenv("WINDOW_SHOTS")) shots_ = chosen;
    std::filesystem::create_directories(shots_);
  }

  /// Saves a picture of the screen as NAME.png, once the toasts of the way there have gone.
  void shoot(const std::string& name) {
    game.send("wait 3.2");
    game.send(fmt::format("shot {}/{}.png", shots_, name));
  }

  /// Opens every window of the table; `opens` says whether one is expected to, and else the toast.
  void open_all(const std::string& character, bool rich) {
    for (const ReachableWindow& window : reachable_windows) {
      const std::string name(window.name);
      SCOPED_TRACE(character + ": " + name);
      const Answer answer = game.attempt("open " + name);
      EXPECT_THAT(answer.log, IsEmpty());
      if (rich || window.new_character.empty()) {
        EXPECT_TRUE(answer.ok) << answer.error;
        EXPECT_TRUE(game.sees(std::string(window.seen)));
      } else if (window.new_character != nothing_to_open) {
        EXPECT_THAT(answer.toasts, Contains(std::string(window.new_character)));
        EXPECT_FALSE(game.sees(std::string(window.seen)));
      }
      if (answer.ok) shoot(character + "_" + name);
      // A box that the window raised on the way, such as a dungeon's rewards, is read and put away.
      EXPECT_THAT(game.attempt("confirm").log, IsEmpty());
    }
  }

  TempFolder kept_;
  std::string shots_ = kept_.path();
};

TEST_F(Windows, EveryWindowOpensOnARichCharacterWithoutAnErrorOrAMissingPicture) {
  enter_with(rich_character());
  open_all("rich", true);
}

/// On the rich character, with the widest amounts and the longest names of the content, no visible text is
/// cut short, runs past its box or off the screen, in any window of the table or in a box that a play raises
/// together with a toast; and no toast covers an open box.
TEST_F(Windows, EveryTextFitsAndNoToastCoversABoxOnARichCharacter) {
  enter_with(rich_character());
  // What raises a box and a toast at once, with what must show meanwhile.
  const struct {
    const char* play;
    std::vector<std::string> commands;
    std::string seen;
  } plays[] = {
      {"the main screen", {}, "panel_main/monitor_info"},
      {"signing in", {"open signIn", "press 签到"}, "Alert/alertbg"},
      {"sowing nothing", {"open show_plant", "press 播种"}, "show_plant/btn_list"},
      {"the item window over the bag",
       {"open panel_bag", "tap panel_bag/bg_main/show_bag/Scroll View/Viewport/Content/#0"},
       "panel_equip/bg_main"},
      {"the classes over the hero", {"open select_hero"}, "select_hero"},
  };
  const auto check = [&](const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_THAT(game.send("misfits").misfits, IsEmpty());
    EXPECT_THAT(game.toasts_over_boxes(), IsEmpty());
  };
  for (const auto& [play, commands, seen] : plays) {
    for (const std::string& command : commands) game.send(command);
    EXPECT_TRUE(game.sees(seen)) << play;
    check(play);
    game.send("confirm");
  }
  for (const ReachableWindow& window : reachable_windows) {
    game.send("open " + std::string(window.name));
    check(std::string(window.name));
    game.send("confirm");
  }
  // The offline income, over the main screen, with the zone's toast.
  game.quit();
  game.start("2030-01-01 18:00:00");
  game.send("login");
  EXPECT_TRUE(game.sees("Alert/alertbg"));
  check("the offline income");
}

/// Over a minute of battle on each character, the new one on the first map and the rich one on the
/// ten-monster map whose tenth is its boss, the fighters' titles, the floating numbers, the log and the
/// statistics stay whole and apart as the fighters close in, strike and fall. The minute is stretched until
/// the boss has come and gone, about eighty seconds.
TEST_F(Windows, EveryTextFitsThroughAMinuteOfBattleOnANewAndARichCharacter) {
  constexpr double check_every = 0.25;
  constexpr int checks = 320;
  const struct {
    const char* character;
    const char* map;
  } battles[] = {{"new", "青石村外"}, {"rich", "兵冢祭坛"}};
  game.enter();
  for (const auto& [character, map] : battles) {
    SCOPED_TRACE(fmt::format("{} on {}", character, map));
    if (std::string_view(character) == "rich") {
      game.quit();
      db.sql(rich_character());
      game.enter();
    }
    game.send("open panel_map");
    game.send(fmt::format("press {}", map));
    game.send("press 进入地图");
    game.send("confirm");
    ASSERT_THAT(game.text("panel_fight/battle_pos/map_name"), HasSubstr(map));
    // Each misfit once, at the moment it was first seen.
    Texts seen;
    for (int check = 1; check <= checks; ++check) {
      game.send(fmt::format("wait {}", check_every));
      for (const std::string& misfit : game.send("misfits").misfits) {
        if (std::ranges::none_of(seen, [&](const std::string& line) { return line.ends_with(misfit); }))
          seen.push_back(fmt::format("at {:.1f} s: {}", check * check_every, misfit));
      }
    }
    EXPECT_THAT(seen, IsEmpty());
  }
}

TEST_F(Windows, EveryButtonOfTheHallsListsOpensItsWindowInTheHall) {
  enter_with(rich_character());
  const Texts lists = split(
      db.sql("SELECT otainlist, otainpanel, maplist, mappanel, herolist, heropanel FROM db_hall"), '\t');
  ASSERT_EQ(lists.size(), 6u);
  // A feature has one name: its button on the main screen, its button in the hall, its help and its window.
  std::map<std::string, std::string> main_screen;
  for (std::size_t list = 1; list < lists.size(); list += 2)
    for (const std::string& window : split(lists[list], ' '))
      if (game.sees("btn_" + window)) main_screen[window] = game.text("btn_" + window);
  EXPECT_GE(main_screen.size(), 15u);
  int opened = 0;
  for (std::size_t list = 0; list < lists.size(); list += 2) {
    const Texts captions = split(lists[list], ' ');
    const Texts windows = split(lists[list + 1], ' ');
    ASSERT_EQ(captions.size(), windows.size());
    for (std::size_t i = 0; i < captions.size(); ++i) {
      SCOPED_TRACE(captions[i]);
      game.send("open panel_hall");
      game.send("press " + captions[i]);
      const Answer help = game.send("confirm");
      ASSERT_EQ(help.boxes.size(), 1u) << "the help of the window, the first time";
      EXPECT_EQ(help.boxes[0].title, captions[i]);
      if (main_screen.contains(windows[i])) {
        EXPECT_EQ(main_screen[windows[i]], captions[i]);
      }
      const Answer window = game.send("texts panel_hall/bg_main/offect_list/" + windows[i]);
      EXPECT_THAT(window.texts, Contains(captions[i])) << "the window's title";
      shoot("hall_" + windows[i]);
      ++opened;
    }
  }
  EXPECT_EQ(opened, 20);
}

TEST_F(Windows, ANewCharacterOpensWhatItMayAndIsToldWhyNotTheRest) {
  game.enter();
  open_all("new", false);
}

TEST_F(Windows, TheCloseButtonClosesASheetInAWindowBeforeTheWindow) {
  enter_with(rich_character());
  game.send("open panel_TrialTower");
  game.send("tap offect_list/close_button");
  EXPECT_FALSE(game.sees("world_Boss/panel_TrialTower"));
  EXPECT_TRUE(game.sees("world_Boss/open_challenge"));
  game.send("tap offect_list/close_button");
  EXPECT_FALSE(game.sees("offect_list"));
  // Opened again, the window shows itself, not the sheet of the last time.
  game.send("tap btn_world_Boss");
  EXPECT_TRUE(game.sees("world_Boss/open_challenge"));
}

TEST_F(Windows, TheLoginScreenShowsItsWindowsWithoutAnError) {
  game.start();
  shoot("login_agreement");
  game.send("tap AgreementWindow/close_button");
  game.send("set AgreementButter/Toggle on");
  shoot("login_screen");
  game.send("tap panel_login/Taplogin");
  game.send("wait 0.1");
  game.send("tap panel_login/login");
  game.send("tap TheServer/TheServerList/Viewport/Content/#0");
  shoot("login_zones");
  game.send("tap TheServer/CurrentTheServer/account_login");
  EXPECT_TRUE(game.sees("AccountForm/hero/logon"));
  shoot("login_account_form");
}

/// A picture or a template that is asked for and missing is an error line that the driver reports.
class MissingArt : public SceneTest {};

TEST_F(MissingArt, IsLoggedAsAnErrorWhereverItIsAskedFor) {
  const Node window = make("Prefabs/panel_hall/test_window_a");
  ASSERT_TRUE(window);
  const Image picture(make("Prefabs/prefab/material_item").find("icon"));
  ASSERT_TRUE(picture);
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { picture.set_sprite(Resources::sprite("icon/无此图")); }, "the sprite icon/无此图 is missing"},
      {[&] { picture.set("source", std::string("icon/也无此图")); }, "the sprite icon/也无此图 is missing"},
      {[&] { Prefab("Prefabs/panel_hall/无此窗").instantiate(window); },
       "the template Prefabs/panel_hall/无此窗 is missing"},
  };
  // Drawn, as a picture of the screen draws it, whatever was asked for reaches the screen.
  const std::string shot = "shot " + home.path() + "/screen.png";
  for (const auto& [ask, line] : cases) {
    ask();
    EXPECT_THAT(attempt(shot).log, Contains(HasSubstr(line)));
  }
  // What is there is not reported.
  picture.set_sprite(Resources::sprite("icon/" + Resources::sprites_in("icon").at(0).name()));
  EXPECT_THAT(attempt(shot).log, IsEmpty());
}

}  // namespace
}  // namespace yunxu
