#include "frame/hall/main_list.h"
#include "frame/hall/panel_hall.h"
#include "frame/hall/panel_mian.h"
#include "hall/hall_content.h"

namespace yunxu {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using MainScreen = OnMainScreen;

TEST_F(MainScreen, StatusBarFollowsTheHeroAndTheWallet) {
  EXPECT_EQ(text("monitor_info/base_info"), SumSave::crt_hero.hero_name + "\n Lv.1(0%)");
  EXPECT_EQ(text("monitor_info/show_unit"), "1万 灵珠\n0 历练\n0 魔丸");
  // Level 2 needs 2000: 150 of it is 7 %, and the texts follow within a frame.
  SumSave::crt_hero.hero_Lv = 2;
  SumSave::crt_hero.hero_Exp = 150;
  SumSave::crt_user_unit.verify_data(currency_unit::历练, 123456);
  step();
  EXPECT_EQ(text("monitor_info/base_info/Slider"), " Lv.2(7%)");
  EXPECT_EQ(text("monitor_info/show_unit/Point"), "12.35万 历练");
  // Past the end of the level table a level needs nothing, which is 0 %.
  SumSave::crt_hero.hero_Lv = 9;
  step();
  EXPECT_EQ(text("monitor_info/base_info/Slider"), " Lv.9(0%)");
}

TEST_F(MainScreen, PortraitHasAHaloForEachSlotTurnedAndFadedByHowOftenItsElementStands) {
  SumSave::crt_hero.tianming_Platform = {2, 2, 4, 0, 2};
  step();
  const Node halos = Node::named("monitor_info").find("base_info/profile_picture/tianming_Platform");
  ASSERT_EQ(halos.child_count(), 5);
  const std::pair<const char*, float> expected[] = {
      {"halo_3", 0.6f}, {"halo_3", 0.6f}, {"halo_5", 0.2f}, {"halo_1", 0.2f}, {"halo_3", 0.6f}};
  for (int i = 0; i < 5; ++i) {
    const Node halo = halos.child(i);
    EXPECT_EQ(halo.name(), expected[i].first);
    EXPECT_FLOAT_EQ(halo.alpha(), expected[i].second);
    EXPECT_FLOAT_EQ(halo.rotation(), 15.f * static_cast<float>(i));
  }
  // Drawn again only when the platform changes.
  const Node first = halos.child(0);
  step();
  EXPECT_EQ(halos.child(0), first);
}

TEST_F(MainScreen, HeroInTheMiddleIsTheFigureOfItsClassInItsHalosAndFollowsAChangeOfClass) {
  const Node portrait = Node::named("monitor_info").find("base_info/profile_picture");
  const Node hero = Node::named("monitor_info").find("hero");
  const auto figures = [&] {
    std::string names;
    for (const Node& place : {portrait, hero.find("figure")})
      for (const Node& child : place.children()) names += child.name() + " ";
    return names;
  };
  SumSave::crt_hero.tianming_Platform = {3, 3, 1, 0, 3};
  step();
  EXPECT_EQ(figures(), "tianming_Platform within_剑修 within_剑修 ");
  const Node halos = hero.find("tianming_Platform");
  ASSERT_EQ(halos.child_count(), 5);
  EXPECT_EQ(halos.child(0).name(), "halo_4");
  EXPECT_FLOAT_EQ(halos.child(0).alpha(), 0.6f);
  EXPECT_FLOAT_EQ(halos.child(4).rotation(), 60.f);
  // A new class and a new platform show at once, in the middle as in the portrait.
  SumSave::crt_hero.hero_pos = "体修";
  SumSave::crt_hero.tianming_Platform = {2, 2, 2, 2, 2};
  step();
  step();
  EXPECT_EQ(figures(), "tianming_Platform within_体修 within_体修 ");
  ASSERT_EQ(halos.child_count(), 5);
  EXPECT_EQ(halos.child(4).name(), "halo_3");
  EXPECT_FLOAT_EQ(halos.child(4).alpha(), 1.f);
}

TEST_F(MainScreen, EveryButtonLeadsWhereItShouldAndAFeatureNotInTheGameOpensNothing) {
  // Each feature, each panel of the bottom row and the way back to the battle: what is in the game opens and
  // closes to the main screen, what is not opens nothing, and none may log an error.
  Texts buttons;
  for (const Main_List feature : enum_values<Main_List>()) buttons.push_back(enum_name(feature));
  for (const Panel_List panel :
       {Panel_List::panel_hero, Panel_List::panel_bag, Panel_List::panel_skill, Panel_List::panel_map,
        Panel_List::panel_smallWorld, Panel_List::panel_fight})
    buttons.push_back(enum_name(panel));
  for (const std::string& button : buttons) {
    send("tap btn_" + button);
    // A window shown for the first time explains itself in a box.
    send("confirm");
    if (sees(button)) {
      const std::string close = sees("offect_list/close_button") ? "offect_list/close_button"
                                : sees(button + "/close_button") ? button + "/close_button"
                                                                 : button + "/btn_list/close_btn";
      send("tap " + close);
    }
    EXPECT_FALSE(sees("offect_list/close_button")) << button;
    EXPECT_TRUE(sees("panel_main/bg_main")) << button;
  }
  send("tap monitor_info/base_info/role_name");
  for (const auto& [button, title] : {std::pair{"panel_setting", "设置"}, {"panel_hall", "大厅"}}) {
    send(std::string("open ") + button);
    EXPECT_THAT(text(button), HasSubstr(title));
    send("tap " + std::string(button) + "/close_button");
    EXPECT_FALSE(sees(std::string(button) + "/close_button"));
  }
}

TEST_F(MainScreen, WindowsAreMadeOnceShownOneAtATimeAndClosedToTheMainScreen) {
  const auto screen = Node::named("panel_main").component<panel_Mian>();
  const Node windows = Node::named("panel_main").find("offect_list");
  screen->OnClickMap("test_window_a");
  screen->OnClickMap("test_window_b");
  screen->OnClickMap("test_window_a");
  step();
  EXPECT_EQ(windows.child_count(), 3);
  EXPECT_THAT(text("offect_list"), AllOf(HasSubstr("窗口甲"), Not(HasSubstr("窗口乙"))));
  send("tap offect_list/close_button");
  EXPECT_FALSE(sees("offect_list"));
  EXPECT_TRUE(windows.child(0).active_self()) << "the close button stays for the next window";
  // Closing with no window open leaves the main screen as it is.
  screen->Hide();
  EXPECT_TRUE(sees("panel_main"));
  // A window that closes itself, by a close button of its own, takes its container with it.
  screen->OnClickMap("test_window_b");
  step();
  ASSERT_TRUE(sees("offect_list/close_button"));
  windows.find("test_window_b").set_active(false);
  step();
  EXPECT_FALSE(sees("offect_list"));
}

TEST_F(MainScreen, HallListsItsButtonsFromTheTableAndClosesItsWindowBeforeItself) {
  send("open panel_hall");
  EXPECT_EQ(text("herolist"), "修炼\n强化\n神器");
  EXPECT_EQ(text("maplist"), "挑战\n试炼塔");
  EXPECT_EQ(text("otainlist"), "福利\n签到");
  // A window covers the hall, and its close button closes the window first.
  send("press 神器");
  for (const char* button : {"试炼塔", "神器"}) {
    send("tap offect_list/close_button");
    send(std::string("press ") + button);
  }
  EXPECT_THAT(text("bg_main/offect_list"), AllOf(HasSubstr("窗口甲"), Not(HasSubstr("窗口乙"))));
  const Node hall = UI_Manager::I().existing_panel<panel_hall>("panel_hall")->node();
  EXPECT_EQ(hall.find("bg_main/offect_list").child_count(), 3) << "its close button and two windows";
  send("tap offect_list/close_button");
  EXPECT_TRUE(sees("panel_hall/bg_main/panel_list"));
  EXPECT_FALSE(sees("bg_main/offect_list"));
  send("tap panel_hall/close_button");
  EXPECT_FALSE(hall.active());
}

TEST_F(MainScreen, BannerShowsTheBroadcastsInTurnAndKeepsItsTextWithoutAny) {
  const auto screen = Node::named("panel_main").component<panel_Mian>();
  const auto banner = [&] { return text("BayWindow"); };
  EXPECT_EQ(banner(), "");
  db.sql(
      "INSERT INTO user_message_window (id, prizedraw_uid, prizedraw_value) VALUES "
      "(1, 'a', '恭喜甲'), (2, 'b', '恭喜乙'), (3, 'c', '恭喜丙')");
  send("tap BayWindow/Button");
  EXPECT_THAT(banner(), HasSubstr("恭喜"));
  screen->Read_prizedraw();
  screen->Read_prizedraw();
  EXPECT_EQ(banner(), "恭喜丙");
  screen->Read_prizedraw();
  EXPECT_EQ(banner(), "恭喜甲");
  db.sql("DELETE FROM user_message_window");
  // A pass of the banner reads the messages again; none leaves the last one standing.
  send("wait 20");
  screen->Read_prizedraw_info();
  EXPECT_EQ(banner(), "恭喜甲");
}

}  // namespace
}  // namespace yunxu
