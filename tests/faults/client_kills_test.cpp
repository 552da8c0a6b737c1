// A whole client killed with SIGKILL at random moments while it buys, sells and claims. After each kill the
// saved rows must show one moment of play: every payment with its goods, every sale with its proceeds, every
// mail received with what it held, and nothing played more than a batch before the kill lost. Each restart
// must load.
//
// The short run is part of ./check. The long one, two hundred kills:
//   build/debug/bin/yunxu_tests --gtest_filter='LongClientKills.*' --gtest_also_run_disabled_tests
// KILLS_SEED chooses another run.
#include <cmath>
#include <cstdlib>
#include <random>

#include "platform/core/date_time.h"
#include "support/client.h"

namespace yunxu {
namespace {

/// Bought in the shop's first tab, one at a time, for 灵珠.
constexpr const char* goods = "宠物口粮";
constexpr int goods_row = 6;
/// Sold from the bag, for 灵珠.
constexpr const char* ware = "凡铁剑";
/// What each round starts with: wares in the bag and personal mails of one 魔丸 each.
constexpr int wares_per_round = 25;
constexpr int mails_per_round = 25;
constexpr int64_t rich_pearls = 1'000'000'000;
constexpr double frames_per_second = 60;
/// A batch is written every five seconds of play; one frame more covers the tick that sends it.
constexpr double batch_seconds = 5 + 1 / frames_per_second;
/// Game time that one command takes at most, beyond its waiting: `open` taps its way with a pause.
constexpr double most_command_seconds = 0.3;
/// The longest wait between deals, in game seconds, and the longest a round plays before the kill, in
/// wall time.
constexpr double most_pause_seconds = 2.5;
constexpr int most_round_microseconds = 1'500'000;

enum class Deal { buy, sell, claim };

/// What the saved rows hold of the deals.
struct Holdings {
  int64_t pearls = 0, tokens = 0;
  int goods = 0, wares = 0, received = 0, unreceived = 0;
};

/// The deals of a round, counted.
struct Counts {
  int bought = 0, sold = 0, claimed = 0;
  bool operator==(const Counts&) const = default;
};

/// One deal that the game answered, and the latest game time at which it can have ended.
struct Done {
  Deal deal;
  double ended;
};

class ClientKills : public PlayTest {
 protected:
  ClientKills() {
    game.enter();
    game.send("wait 6");
    uid = db.sql("SELECT uid FROM mo_user");
    game.quit();
    // The welcome mail stays out of the list, so that the personal mails come first.
    db.sql("DELETE FROM server_mail");
    price = parse<int64_t>(
        db.sql(fmt::format("SELECT ItemPrice FROM db_store WHERE StoreType = 1 AND ItemName = '{}'", goods)));
    proceeds = parse<int64_t>(db.sql(fmt::format("SELECT price FROM db_stditems WHERE Name = '{}'", ware)));
    db.sql(fmt::format("UPDATE mo_user SET value = '{},0,0,0,0,0'", rich_pearls));
    // The hero sets out for a map at login, and its kills would move the purse too: with no map to fight on,
    // only the deals move it.
    db.sql("DELETE FROM db_map");
  }

  /// Fills the bag and the mailbox up again, while no client runs.
  void stock_up() {
    std::string bag;
    for (int i = 0; i < wares_per_round; ++i) bag += fmt::format("{} 0 1 1 5 0;", ware);
    std::string mails;
    const int missing = mails_per_round - holdings().unreceived;
    for (int i = 0; i < missing; ++i)
      mails += fmt::format("{}('2030-01-01 09:00:00', 1, '{}', '1 魔丸 1', '道友安好')", i ? "," : "", uid);
    db.sql(fmt::format("UPDATE mo_user_value SET bag_value = '{}' WHERE uid = '{}'", bag, uid));
    if (missing > 0)
      db.sql("INSERT INTO server_mail (mail_time, mail_par, uid, user_value, `dec`) VALUES " + mails);
  }

  Holdings holdings() const {
    const Texts wallet = split(db.sql(fmt::format("SELECT value FROM mo_user WHERE uid = '{}'", uid)), ',');
    const Texts lists = split(
        db.sql(fmt::format("SELECT material_value, bag_value FROM mo_user_value WHERE uid = '{}'", uid)),
        '\t');
    Holdings held{.pearls = parse<int64_t>(wallet.at(0)), .tokens = parse<int64_t>(wallet.at(2))};
    for (const std::string& material : split_nonempty(lists.at(0), ',')) {
      if (material.starts_with(std::string(goods) + " "))
        held.goods = parse<int>(material.substr(material.find(' ') + 1));
    }
    held.wares = static_cast<int>(std::ranges::count(lists.at(1), ';'));
    held.received =
        parse<int>(db.sql(fmt::format("SELECT COUNT(*) FROM history_server_mail WHERE uid = '{}'", uid)));
    held.unreceived =
        parse<int>(db.sql(fmt::format("SELECT COUNT(*) FROM server_mail WHERE uid = '{}'", uid)));
    return held;
  }

  /// Plays one round from a restart at `now` until the kill, and checks what the kill left. Gives the game
  /// time that the round played, at most.
  double play_round(std::mt19937_64& draw, DateTime now) {
    stock_up();
    const Holdings before = holdings();
    game.enter(now.text());
    EXPECT_TRUE(game.sees("panel_main"));

    std::vector<Done> done;
    Counts left{.sold = wares_per_round, .claimed = mails_per_round};
    std::string open_window;
    double clock_low = 0, clock_high = 0;
    // Game time before the command that the kill cut short.
    double cut_at = 0;
    bool cut_in_deal = false;
    const auto run = [&](const std::string& command) {
      cut_at = clock_low;
      Answer answer = game.send(command);
      // A wait steps whole frames; a tap steps one or two, and `open` a few more.
      const bool waits = command.starts_with("wait ");
      const double waited =
          waits ? std::floor(parse<double>(command.substr(5)) * frames_per_second + 0.5) / frames_per_second
                : 0;
      clock_low += waited;
      clock_high += waited + (waits                          ? 0
                              : command.starts_with("open ") ? most_command_seconds
                                                             : 2 / frames_per_second);
      return answer;
    };
    const auto told = [](const Answer& answer, const std::string& toast) {
      EXPECT_THAT(answer.toasts, testing::Contains(testing::HasSubstr(toast)));
    };
    const auto in_window = [&](const std::string& window) {
      if (open_window != window) run("open " + window);
      open_window = window;
    };
    game.kill_after(
        std::chrono::microseconds(std::uniform_int_distribution(0, most_round_microseconds)(draw)));
    try {
      for (;;) {
        std::vector<Deal> possible{Deal::buy};
        if (left.sold > 0) possible.push_back(Deal::sell);
        if (left.claimed > 0) possible.push_back(Deal::claim);
        const Deal deal =
            possible.at(std::uniform_int_distribution<std::size_t>(0, possible.size() - 1)(draw));
        cut_in_deal = true;
        switch (deal) {
          case Deal::buy:
            in_window("panel_store");
            // The offer's box stays open after a purchase, for the next one.
            if (!game.sees("panel_store/store_item_buy"))
              run(fmt::format("tap panel_store/store_item/Viewport/Content/#{}", goods_row));
            told(run("tap panel_store/store_item_buy/buy_btn"), fmt::format("购买{} * 1 成功", goods));
            break;
          case Deal::sell:
            in_window("panel_bag");
            run("tap panel_bag/bg_main/show_bag/Scroll View/Viewport/Content/#0");
            told(run("press 出售"), fmt::format("出售成功 获得灵珠{}", proceeds));
            --left.sold;
            break;
          case Deal::claim:
            in_window("offect_emial");
            // Until the next batch, a window opened again lists the mails received since the start too.
            for (int place = 0;; ++place) {
              run(fmt::format("tap offect_emial/offect/Scroll View/Viewport/Content/#{}", place));
              const Texts toasts = run("tap offect_emial/offect/show_offect/receive").toasts;
              if (toasts == Texts{"领取成功"}) break;
              if (toasts != Texts{"当前邮件已领取"})
                throw std::logic_error("a mail refused: " + join(toasts, " "));
            }
            --left.claimed;
            break;
        }
        done.push_back({deal, clock_high});
        cut_in_deal = false;
        run(fmt::format("wait {:.2f}", std::uniform_real_distribution(0.0, most_pause_seconds)(draw)));
      }
    } catch (const std::runtime_error& failure) {
      if (!game.killed()) throw;
    }
    game.kill();

    // The saved rows must be those of the deals up to one of them: all that ended a batch before the kill,
    // and at most the one that the kill cut short.
    const Holdings after = holdings();
    const Counts saved{.bought = after.goods - before.goods,
                       .sold = before.wares - after.wares,
                       .claimed = after.received - before.received};
    EXPECT_EQ(after.pearls, before.pearls - price * saved.bought + proceeds * saved.sold)
        << "a payment or a sale stands without its other half";
    EXPECT_EQ(after.tokens - before.tokens, saved.claimed) << "a mail received without what it held";
    EXPECT_EQ(before.unreceived - after.unreceived, saved.claimed) << "a mail paid but still to be received";
    const std::size_t kept = static_cast<std::size_t>(
        std::ranges::count_if(done, [&](const Done& deal) { return deal.ended + batch_seconds <= cut_at; }));
    std::vector<Counts> moments{Counts{}};
    for (const Done& deal : done) {
      Counts next = moments.back();
      ++(deal.deal == Deal::buy ? next.bought : deal.deal == Deal::sell ? next.sold : next.claimed);
      moments.push_back(next);
    }
    bool found = false;
    for (std::size_t i = kept; i < moments.size() && !found; ++i) found = moments[i] == saved;
    // The deal that the kill cut short may have been made, and even saved, without its answer.
    if (cut_in_deal && !found) {
      for (const Deal deal : {Deal::buy, Deal::sell, Deal::claim}) {
        Counts next = moments.back();
        ++(deal == Deal::buy ? next.bought : deal == Deal::sell ? next.sold : next.claimed);
        found = found || next == saved;
      }
    }
    EXPECT_TRUE(found) << fmt::format(
        "saved {} bought, {} sold, {} claimed of {} deals answered, {} of them a batch before the kill",
        saved.bought, saved.sold, saved.claimed, done.size(), kept);
    return clock_high + 1;
  }

  void play(int kills) {
    int64_t seed = 1;
    if (const char* chosen = std::getenv("KILLS_SEED")) seed = parse<int64_t>(chosen);
    std::mt19937_64 draw(static_cast<std::uint64_t>(seed));
    DateTime now = parse<DateTime>(test_start_time);
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
      SCOPED_TRACE(fmt::format("kill {} of seed {}", kill, seed));
      now = now + static_cast<int64_t>(std::ceil(play_round(draw, now)));
    }
    game.enter(now.text());
    EXPECT_TRUE(game.sees("panel_main"));
  }

  std::string uid;
  int64_t price = 0, proceeds = 0;
};

TEST_F(ClientKills, EachRestartLoadsAndEveryDealIsWholeOrAbsent) { play(4); }

/// New devices, each killed while it starts, logs in and makes its character.
class FirstLoginKills : public PlayTest {};

TEST_F(FirstLoginKills, ACharacterCutShortWhileItIsMadeStillLoadsAndHasEachRowOnce) {
  constexpr int devices = 6;
  constexpr int most_microseconds = 400'000;
  std::mt19937_64 draw(1);
  for (int i = 0; i < devices; ++i) {
    Client device{db};
    device.start();
    // The kill falls from the first tap of the login to a little after the first batch.
    device.send("wait 0");
    device.kill_after(std::chrono::microseconds(std::uniform_int_distribution(0, most_microseconds)(draw)));
    try {
      device.send("login");
      device.send("confirm");
      device.send("wait 6");
    } catch (const std::runtime_error&) {
      if (!device.killed()) throw;
    }
    device.kill();
    device.enter();
    EXPECT_TRUE(device.sees("panel_main"));
    device.send("wait 6");
    device.quit();
  }
  for (const char* table : {"mo_user_base", "mo_user", "mo_user_hero", "mo_user_value", "user_login"}) {
    EXPECT_EQ(db.sql(fmt::format("SELECT uid FROM {} GROUP BY uid HAVING COUNT(*) > 1", table)), "") << table;
  }
}

class LongClientKills : public ClientKills {};

TEST_F(LongClientKills, DISABLED_TwoHundredKills) { play(200); }

}  // namespace
}  // namespace yunxu
