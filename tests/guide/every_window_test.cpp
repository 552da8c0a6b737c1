#include "support/client.h"

namespace yunxu {
namespace {

/// Every panel and feature window of the game, and a text that shows it is open.
struct Window {
  const char* name;
  const char* shows;
};

constexpr Window windows[] = {
    {"panel_hero", "角色"},           {"panel_bag", "背包"},
    {"panel_skill", "技能"},          {"panel_map", "世界地图"},
    {"panel_smallWorld", "小世界"},   {"panel_setting", "设置"},
    {"panel_Buff", "角色属性"},       {"signIn", "签到"},
    {"offect_rank", "排行榜"},        {"panel_store", "商店"},
    {"panel_pass", "通行证"},         {"Alchemy", "炼丹"},
    {"offect_strengthen", "强化"},    {"offect_Artifact", "神器"},
    {"panel_achievement", "成就"},    {"panel_collect", "图鉴"},
    {"Daily_copies", "每日副本"},     {"offect_emial", "邮件"},
    {"panel_fatePalace", "命运殿堂"}, {"panel_vip", "荣耀殿"},
    {"world_Boss", "世界Boss"},       {"Chemical_furnace", "炼炉"},
    {"panel_warehouse", "仓库"},      {"panel_AstrologyPlatform", "观星台"},
    {"Trial_Tower", "试炼塔"},        {"Endless_Battle", "无尽深渊"},
    {"panel_destinyTower", "天命台"},
};

class EveryWindow : public PlayTest {};

TEST_F(EveryWindow, OpensOnTheShippedContentWithoutAnErrorOrAMissingSprite) {
  // A character far enough on for every window to open: level 60, with its small world.
  enter_with(R"(UPDATE mo_user_hero SET hero_lv = 60;
                INSERT INTO mo_user_world (uid, World_Lv, user_value) SELECT uid, 1, '' FROM mo_user_hero;)");
  for (const Window& window : windows) {
    SCOPED_TRACE(window.name);
    // `send` fails on any error logged on the way, a missing sprite among them.
    game.send(std::string("open ") + window.name);
    const Answer shown = game.attempt(std::string("texts ") + window.name);
    ASSERT_TRUE(shown.ok) << shown.error;
    EXPECT_THAT(shown.texts, testing::Contains(window.shows));
  }
  game.send("wait 6");
  game.quit();
}

}  // namespace
}  // namespace yunxu
