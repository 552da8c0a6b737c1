// A whole client in battle while its server is killed or frozen: the taps still answer, the battle goes on,
// one calm notice tells of the outage, and once the server is back the next batch saves what was played.
#include <csignal>

#include "support/client.h"

namespace yunxu {
namespace {

using testing::AnyOf;
using testing::Each;

/// Bought in the shop's first tab for 灵珠, at the sixth place.
constexpr const char* goods = "宠物口粮";
constexpr const char* offer = "panel_store/store_item/Viewport/Content/#6";
constexpr const char* outage_notice = "网络链接中断，进度将在恢复后保存";
constexpr int purchases = 3;

class ServerOutage : public PlayTest {
 protected:
  ServerOutage() {
    enter_with("UPDATE mo_user SET value = '1000000000,0,0,0,0,0'");
    game.send("open panel_map");
    game.send("press 青石村外");
    game.send("press 进入地图");
    game.send("confirm");
    game.send("wait 20");
  }

  /// The kills that the battle's statistics count.
  int kills() {
    constexpr std::string_view label = "击杀总数：";
    for (const std::string& text : game.send("texts").texts) {
      if (const auto at = text.find(label); at != std::string::npos)
        return parse<int>(text.substr(at + label.size(), text.find("个", at) - at - label.size()));
    }
    throw std::runtime_error("no battle statistics are shown");
  }

  /// The saved level and experience, and the goods.
  std::tuple<int, int64_t, int> saved() {
    const Texts hero = split(db.sql("SELECT hero_lv, hero_exp FROM mo_user_hero"), '\t');
    int bought = 0;
    for (const std::string& material :
         split_nonempty(db.sql("SELECT material_value FROM mo_user_value"), ',')) {
      if (material.starts_with(std::string(goods) + " "))
        bought = parse<int>(material.substr(material.find(' ') + 1));
    }
    return {parse<int>(hero.at(0)), parse<int64_t>(hero.at(1)), bought};
  }
};

TEST_F(ServerOutage, TheGamePlaysOnWithOneNoticeAndSavesWhatWasPlayedOnceTheServerIsBack) {
  const std::pair<const char*, std::pair<std::function<void()>, std::function<void()>>> outages[] = {
      {"killed", {[&] { db.signal(SIGKILL); }, [&] { db.start(); }}},
      {"frozen", {[&] { db.signal(SIGSTOP); }, [&] { db.signal(SIGCONT); }}},
  };
  for (const auto& [name, outage] : outages) {
    SCOPED_TRACE(name);
    game.send("wait 6");
    const auto [level, experience, goods_before] = saved();
    const int kills_before = kills();
    outage.first();

    Texts toasts;
    const auto play = [&](const std::string& command) {
      const Answer answer = game.send(command);
      toasts.insert(toasts.end(), answer.toasts.begin(), answer.toasts.end());
    };
    play("wait 12");
    play("open panel_store");
    play(std::string("tap ") + offer);
    for (int i = 0; i < purchases; ++i) play("tap panel_store/store_item_buy/buy_btn");
    play("tap panel_store/store_item_buy/close_buy");
    // A window that reads the server on opening keeps what it read last.
    play("open offect_emial");
    play("tap offect_list/close_button");
    play("press 返回战斗");
    play("wait 20");
    EXPECT_GT(kills(), kills_before) << "the battle stopped";
    EXPECT_EQ(std::ranges::count(toasts, outage_notice), 1) << join(toasts, "\n");
    EXPECT_THAT(toasts, Each(AnyOf(outage_notice, fmt::format("购买{} * 1 成功", goods))));

    outage.second();
    play("wait 6");
    EXPECT_THAT(game.send("wait 6").toasts, testing::IsEmpty());
    const auto [level_after, experience_after, goods_after] = saved();
    EXPECT_EQ(goods_after, goods_before + purchases);
    EXPECT_GT(std::pair(level_after, experience_after), std::pair(level, experience))
        << "what the battle earned in the outage was not saved";
  }
  game.quit();
}

}  // namespace
}  // namespace yunxu
