// A whole client killed with SIGKILL at random moments while it buys, sells, receives mail, signs in, and
// claims the sign-in calendar's cells, the pass's daily tasks and level rewards, and achievement stages.
// After each kill the saved rows must show one moment of play: every payment with its goods, every sale with
// its proceeds, every mail received and every claim with what it paid and with its mark, and nothing played
// more than a batch before the kill lost. Each restart must load and refuse what was claimed before it. The
// restarts step the days now and then, and each new day opens the sign-in again.
//
// The short run is part of ./check. The long one, two hundred kills:
//   build/debug/bin/yunxu_tests --gtest_filter='LongClientKills.*' --gtest_also_run_disabled_tests
// KILLS_SEED chooses another run.
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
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
/// Days signed in before the first round: enough for every cell of the calendar.
constexpr int days_signed = 90;
/// The n-th sign-in pays n times this, and two glory points.
constexpr int64_t pearls_per_day = 1'000'000;
constexpr int glory_per_sign_in = 2;
/// The progress of every counter that the fixture sets: past the last stage of every achievement.
constexpr int64_t endless_progress = 1'000'000'000'000'000;
/// The pass's daily tasks by their counters' places, and a claimed counter.
constexpr std::array<int, 6> task_targets{120, 1, 10, 10, 1, 1};
constexpr int task_claimed = -1;
constexpr int pass_exp_per_level = 10;
/// With the upgraded track owned, a claimed task counts twice toward the accumulated pass rewards.
constexpr int task_count_upgraded = 2;
constexpr double frames_per_second = 60;
/// A batch is written every five seconds of play; one frame more covers the tick that sends it.
constexpr double batch_seconds = 5 + 1 / frames_per_second;
/// Game time that one command takes at most, beyond its waiting: `open` taps its way with a pause, and
/// `confirm` taps the box and may close the idle overlay on either side.
constexpr double most_command_seconds = 0.3;
constexpr double most_confirm_seconds = 3 / frames_per_second;
/// The longest wait between deals, in game seconds, and the longest a round plays before the kill, in
/// wall time.
constexpr double most_pause_seconds = 2.5;
constexpr int most_round_microseconds = 1'500'000;
/// The share of claims that try again what must be refused: claimed already, or not yet due.
constexpr double refused_share = 0.2;

constexpr const char* cells = "signIn/Scroll View/Viewport/Content";
constexpr const char* tasks = "panel_pass/bg_main/task/task_list/Viewport/Content";
constexpr const char* levels = "panel_pass/bg_main/Scroll View/Viewport/Content";
constexpr const char* book = "panel_achievement/achievementList/Viewport/Content";
constexpr const char* card = "panel_achievement/show_offect/btn_list";

enum class Deal { buy, sell, mail, sign_in, day_cell, task, level, stage };
constexpr std::array all_deals{Deal::buy,      Deal::sell, Deal::mail,  Deal::sign_in,
                               Deal::day_cell, Deal::task, Deal::level, Deal::stage};
constexpr std::array<const char*, all_deals.size()> deal_names{
    "bought", "sold", "mails received", "signed in", "cells", "tasks", "levels", "stages"};

/// The deals of each kind, counted.
struct Counts {
  std::array<int, all_deals.size()> of{};

  int& operator[](Deal deal) { return of.at(static_cast<std::size_t>(deal)); }
  int operator[](Deal deal) const { return of.at(static_cast<std::size_t>(deal)); }
  bool operator==(const Counts&) const = default;
  std::string text() const {
    Texts parts;
    for (const Deal deal : all_deals)
      parts.push_back(fmt::format("{} {}", (*this)[deal], deal_names.at(static_cast<std::size_t>(deal))));
    return join(parts, ", ");
  }
};

/// One deal that the game answered, and the latest game time at which it can have ended.
struct Done {
  Deal deal;
  double ended;
};

/// What claims paid, into the wallet and into the material bag.
struct Gains {
  int64_t pearls = 0, pills = 0;
  std::map<std::string, int64_t> materials;

  /// A reward string "name*count*type". False for a type that pays neither the wallet nor the material bag,
  /// such as a hero: the test leaves those alone.
  bool add(const std::string& reward) {
    const Texts parts = split(reward, '*');
    if (parts.size() != 3) return false;
    const int64_t count = parse<int64_t>(parts[1]);
    switch (parse<int>(parts[2])) {
      case 2:
        materials[parts[0]] += count;
        return true;
      case 3:
        pearls += count;
        return true;
      case 4:
        pills += count;
        return true;
      default:
        return false;
    }
  }
  /// An achievement stage's "kind a b": an attribute bonus pays nothing that is saved; an item, and 灵珠 and
  /// 魔丸 alike, go into the material bag.
  void add_stage(const std::string& reward) {
    const Texts parts = split(reward, ' ');
    const int kind = parse<int>(parts.at(0));
    const int64_t b = parse<int64_t>(parts.at(2));
    if (kind == 2) materials[parts.at(1)] += b;
    if (kind == 3) materials["灵珠"] += b;
    if (kind == 4) materials["魔丸"] += b;
  }
};

/// A cell of the sign-in calendar, a level of the pass, an achievement: by their places in their lists.
struct DayCell {
  int place;
  std::string reward;
};
struct PassLevel {
  int place;
  int lv;
  /// The normal track's (key 0), then the upgraded track's (key 1).
  std::array<std::string, 2> rewards;
};
struct Achievement {
  int place;
  std::string group;
  std::string counter;
  std::vector<int64_t> needs;
  Texts rewards;
};

/// What the saved rows hold of the deals.
struct Holdings {
  int64_t pearls = 0, pills = 0;
  std::map<std::string, int64_t> materials;
  int wares = 0, received = 0, unreceived = 0;
  DateTime signed_on;
  int days = 0;
  std::vector<int> day_flags;
  int glory = 0;
  /// Pass levels times ten and experience; tasks as the accumulated pass rewards count them.
  int pass_points = 0, tasks_counted = 0;
  std::vector<int> task_counters;
  std::map<int, std::vector<int>> level_flags;
  std::map<std::string, int64_t> stages;
};

int flag(const std::vector<int>& flags, int place) {
  return place < static_cast<int>(flags.size()) ? flags.at(static_cast<std::size_t>(place)) : 0;
}

void set_flag(std::vector<int>& flags, int place) {
  if (place >= static_cast<int>(flags.size())) flags.resize(static_cast<std::size_t>(place) + 1);
  flags.at(static_cast<std::size_t>(place)) = 1;
}

/// A level's mark on a track of the pass.
int level_flag(const Holdings& held, const PassLevel& level, int track) {
  const auto flags = held.level_flags.find(track);
  return flags == held.level_flags.end() ? 0 : flag(flags->second, level.lv);
}

int64_t amount(const std::map<std::string, int64_t>& amounts, const std::string& name) {
  const auto found = amounts.find(name);
  return found == amounts.end() ? 0 : found->second;
}

/// A text column as the client prints it, NULL as empty.
std::string column(const std::string& text) { return text == "NULL" ? "" : text; }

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
    read_rewards();
    // A long-standing player: the calendar's days all reached, the pass at its last level with the upgraded
    // track owned, and every counter but the two that the book keeps itself past its last stage.
    std::string progress;
    for (const Achievement& achievement : achievements)
      progress += fmt::format("{}{} {}", progress.empty() ? "" : "|", achievement.counter, endless_progress);
    db.sql(
        fmt::format("UPDATE mo_user SET value = '{},0,0,0,0,0' WHERE uid = '{}';"
                    "UPDATE mo_user_signin SET number = {}, max_number = {} WHERE uid = '{}';"
                    "UPDATE mo_user_pass SET pass_lv = {}, user_value = '{}' WHERE uid = '{}';"
                    "UPDATE mo_user_achieve SET achieve_exp = '{}' WHERE uid = '{}'",
                    rich_pearls, uid, days_signed, days_signed, uid, pass_levels.back().lv,
                    unclaimed_tracks(), uid, progress, uid));
    // The hero sets out for a map at login, and its kills would move the purse too: with no map to fight on,
    // only the deals move it.
    db.sql("DELETE FROM db_map");
  }

  /// The shipped rewards of the calendar, the pass's season and the achievements, as the windows list them.
  void read_rewards() {
    int place = 0;
    for (const std::string& line : split(db.sql("SELECT value FROM db_signin ORDER BY id"), '\n')) {
      if (Gains().add(line)) day_cells.push_back({place, line});
      ++place;
    }
    place = 0;
    for (const std::string& line : split(
             db.sql("SELECT db_lv, reward, uplv_reward FROM db_pass WHERE db_index = 0 ORDER BY id"), '\n')) {
      const Texts row = split(line, '\t');
      pass_levels.push_back({place++, parse<int>(row.at(0)), {row.at(1), row.at(2)}});
    }
    // The book lists each group's button, then its rows.
    place = 0;
    const Texts rows = split(
        db.sql(
            "SELECT achieve_type, achieve_value, achieve_need, achieve_reward FROM db_achieve ORDER BY id"),
        '\n');
    for (const auto& [type, group] : {std::pair{"1", "成长成就"}, std::pair{"2", "特殊成就"}}) {
      ++place;
      for (const std::string& line : rows) {
        const Texts row = split(line, '\t');
        if (row.at(0) != type) continue;
        // The book sets the hero's level and skills itself, from the hero.
        if (row.at(1) != "等级升级" && row.at(1) != "技能数量")
          achievements.push_back(
              {place, group, row.at(1), parse_list<int64_t>(row.at(2), '|'), split(row.at(3), '|')});
        ++place;
      }
    }
  }

  /// Both tracks of the pass with a 0 for every level.
  std::string unclaimed_tracks() const {
    std::string flags;
    for (int lv = 0; lv <= pass_levels.back().lv; ++lv) flags += "0,";
    return fmt::format("0,{0}|1,{0}", flags);
  }

  /// Fills the bag and the mailbox up again, finishes the day's tasks but those claimed since the last
  /// sign-in, and lets what was all claimed be claimed again, while no client runs.
  void stock_up() {
    const Holdings held = holdings();
    std::string bag;
    for (int i = 0; i < wares_per_round; ++i) bag += fmt::format("{} 0 1 1 5 0;", ware);
    std::string statements =
        fmt::format("UPDATE mo_user_value SET bag_value = '{}' WHERE uid = '{}';", bag, uid);
    std::string mails;
    for (int i = held.unreceived; i < mails_per_round; ++i)
      mails += fmt::format("{}('2030-01-01 09:00:00', 1, '{}', '1 魔丸 1', '道友安好')",
                           mails.empty() ? "" : ",", uid);
    if (!mails.empty())
      statements +=
          "INSERT INTO server_mail (mail_time, mail_par, uid, user_value, `dec`) VALUES " + mails + ";";
    Texts counters;
    for (std::size_t task = 0; task < task_targets.size(); ++task) {
      counters.push_back(
          to_text(held.task_counters.at(task) == task_claimed ? task_claimed : task_targets.at(task)));
    }
    statements += fmt::format("UPDATE mo_user_pass SET day_state_value = '{}' WHERE uid = '{}';",
                              join(counters, "|"), uid);
    if (std::ranges::all_of(day_cells, [&](const DayCell& cell) { return flag(held.day_flags, cell.place); }))
      statements += fmt::format("UPDATE mo_user_signin SET user_value = '' WHERE uid = '{}';", uid);
    if (std::ranges::all_of(claimable_levels(), [&](const auto& level) {
          return level_flag(held, *level.first, level.second);
        })) {
      statements +=
          fmt::format("UPDATE mo_user_pass SET user_value = '{}' WHERE uid = '{}';", unclaimed_tracks(), uid);
    }
    if (std::ranges::all_of(achievements, [&](const Achievement& achievement) {
          return amount(held.stages, achievement.counter) >= static_cast<int64_t>(achievement.needs.size());
        }))
      statements += fmt::format("UPDATE mo_user_achieve SET achieve_lvs = '' WHERE uid = '{}';", uid);
    // The glory level stays below the first, and the 灵珠 cell without its glory bonus.
    statements += fmt::format("UPDATE mo_user_rewards_state SET sum_recharge = 0 WHERE uid = '{}'", uid);
    db.sql(statements);
  }

  /// The levels of the pass and their tracks whose rewards the test counts.
  std::vector<std::pair<const PassLevel*, int>> claimable_levels() const {
    std::vector<std::pair<const PassLevel*, int>> claimable;
    for (const PassLevel& level : pass_levels) {
      for (const int track : {0, 1}) {
        if (Gains().add(level.rewards.at(static_cast<std::size_t>(track))))
          claimable.emplace_back(&level, track);
      }
    }
    return claimable;
  }

  Holdings holdings() const {
    const std::string where = fmt::format(" WHERE uid = '{}';", uid);
    const Texts rows =
        split(db.sql("SELECT value FROM mo_user" + where +
                     "SELECT material_value, bag_value FROM mo_user_value" + where +
                     "SELECT COUNT(*) FROM history_server_mail" + where + "SELECT COUNT(*) FROM server_mail" +
                     where + "SELECT now_time, number, user_value FROM mo_user_signin" + where +
                     "SELECT sum_recharge FROM mo_user_rewards_state" + where +
                     "SELECT pass_lv, pass_exp, Max_task_number, user_value, day_state_value "
                     "FROM mo_user_pass" +
                     where + "SELECT achieve_lvs FROM mo_user_achieve" + where),
              '\n');
    if (rows.size() != 8) throw std::runtime_error("the character's rows are missing: " + join(rows, "\n"));
    const Texts wallet = split(rows.at(0), ',');
    const Texts lists = split(rows.at(1), '\t');
    const Texts signin = split(rows.at(4), '\t');
    const Texts pass = split(rows.at(6), '\t');
    Holdings held{.pearls = parse<int64_t>(wallet.at(0)),
                  .pills = parse<int64_t>(wallet.at(2)),
                  .wares = static_cast<int>(std::ranges::count(lists.at(1), ';')),
                  .received = parse<int>(rows.at(2)),
                  .unreceived = parse<int>(rows.at(3)),
                  .signed_on = parse<DateTime>(signin.at(0)),
                  .days = parse<int>(signin.at(1)),
                  .day_flags = parse_list<int>(column(signin.at(2)), ' '),
                  .glory = parse<int>(rows.at(5)),
                  .pass_points = parse<int>(pass.at(0)) * pass_exp_per_level + parse<int>(pass.at(1)),
                  .tasks_counted = parse<int>(pass.at(2)),
                  .task_counters = parse_list<int>(pass.at(4), '|')};
    for (const std::string& material : split_nonempty(column(lists.at(0)), ',')) {
      const Texts pair = split(material, ' ');
      held.materials[pair.at(0)] += parse<int64_t>(pair.at(1));
    }
    for (const std::string& track : split_nonempty(column(pass.at(3)), '|')) {
      const Texts flags = split_nonempty(track, ',');
      auto& kept = held.level_flags[parse<int>(flags.at(0))];
      for (std::size_t i = 1; i < flags.size(); ++i) kept.push_back(parse<int>(flags.at(i)));
    }
    for (const std::string& stage : split_nonempty(column(rows.at(7)), '|')) {
      const Texts pair = split(stage, ' ');
      held.stages[pair.at(0)] = parse<int64_t>(pair.at(1));
    }
    held.task_counters.resize(task_targets.size());
    return held;
  }

  /// The deals that the saved rows hold beyond those of `before`, and what their claims paid. A mark taken
  /// back counts as a deal undone.
  std::pair<Counts, Gains> saved_since(const Holdings& before, const Holdings& after) const {
    Counts saved;
    Gains gains;
    const auto count_mark = [&](Deal deal, int was, int is, const std::string& reward) {
      if (was == is) return;
      saved[deal] += is - was;
      if (is > was) gains.add(reward);
    };
    for (const DayCell& cell : day_cells)
      count_mark(Deal::day_cell, flag(before.day_flags, cell.place), flag(after.day_flags, cell.place),
                 cell.reward);
    for (const auto& [level, track] : claimable_levels()) {
      count_mark(Deal::level, level_flag(before, *level, track), level_flag(after, *level, track),
                 level->rewards.at(static_cast<std::size_t>(track)));
    }
    for (const Achievement& achievement : achievements) {
      const int64_t was = amount(before.stages, achievement.counter);
      const int64_t is = amount(after.stages, achievement.counter);
      saved[Deal::stage] += static_cast<int>(is - was);
      for (int64_t stage = was; stage < is; ++stage)
        gains.add_stage(achievement.rewards.at(static_cast<std::size_t>(stage)));
    }
    saved[Deal::task] = after.pass_points - before.pass_points;
    gains.materials["命运金币"] += saved[Deal::task];
    saved[Deal::sign_in] = after.days - before.days;
    saved[Deal::mail] = after.received - before.received;
    saved[Deal::sell] = before.wares - after.wares;
    saved[Deal::buy] = static_cast<int>(amount(after.materials, goods) - amount(before.materials, goods) -
                                        amount(gains.materials, goods));
    return {saved, gains};
  }

  /// A round of play from a restart to the kill: the deals that the game answered, what it holds after them,
  /// and how far the game's clock can have gone.
  struct Round {
    ClientKills& test;
    std::mt19937_64& draw;
    /// What the game holds, as the deals that it answered leave it.
    Holdings held;
    DateTime today;
    std::vector<Done> done;
    int wares_left = wares_per_round, mails_left = mails_per_round;
    std::string open_window;
    double clock_low = 0, clock_high = 0;
    /// Game time before the command that the kill cut short, and the deal of that command if it pays.
    double cut_at = 0;
    std::optional<Deal> cut;

    Answer run(const std::string& command) {
      cut_at = clock_low;
      Answer answer = test.game.send(command);
      // A wait steps whole frames; a tap steps one or two, `confirm` up to three, and `open` a few more.
      const bool waits = command.starts_with("wait ");
      const double waited =
          waits ? std::floor(parse<double>(command.substr(5)) * frames_per_second + 0.5) / frames_per_second
                : 0;
      clock_low += waited;
      clock_high += waited + (waits                            ? 0
                              : command.starts_with("open ")   ? most_command_seconds
                              : command.starts_with("confirm") ? most_confirm_seconds
                                                               : 2 / frames_per_second);
      return answer;
    }
    static void told(const Answer& answer, const std::string& toast) {
      EXPECT_THAT(answer.toasts, testing::Contains(testing::HasSubstr(toast)));
    }
    void in_window(const std::string& window) {
      if (open_window != window) run("open " + window);
      open_window = window;
    }
    std::size_t pick(std::size_t choices) {
      return std::uniform_int_distribution<std::size_t>(0, choices - 1)(draw);
    }
    /// Now and then a deal tries again what must be refused.
    bool again() { return std::bernoulli_distribution(refused_share)(draw); }
    /// One of the choices, at random: one that pays, or now and then, and when none pays, one that does not.
    template <class T, class Paying>
    const T& choose(const std::vector<T>& choices, Paying paying) {
      std::vector<const T*> paid, refused;
      for (const T& choice : choices) (paying(choice) ? paid : refused).push_back(&choice);
      const auto& from = refused.empty() || (!paid.empty() && !again()) ? paid : refused;
      return *from.at(pick(from.size()));
    }
    /// Whether a deal pays; until its answer, it is the one that a kill may cut short.
    bool pays(Deal deal, bool paying) {
      if (paying) cut = deal;
      return paying;
    }

    /// Makes a deal of a kind chosen at random, then waits a little. A claim made before, in this round or
    /// before the restart, must be refused and pay nothing.
    void deal_at_random() {
      std::vector<Deal> possible{Deal::buy, Deal::day_cell, Deal::task, Deal::level, Deal::stage};
      if (held.signed_on < today || again()) possible.push_back(Deal::sign_in);
      if (wares_left > 0) possible.push_back(Deal::sell);
      if (mails_left > 0) possible.push_back(Deal::mail);
      const Deal deal = possible.at(pick(possible.size()));
      if (make(deal)) done.push_back({deal, clock_high});
      cut.reset();
      run(fmt::format("wait {:.2f}", std::uniform_real_distribution(0.0, most_pause_seconds)(draw)));
    }

    bool make(Deal deal) {
      switch (deal) {
        case Deal::buy:
          return buy();
        case Deal::sell:
          return sell();
        case Deal::mail:
          return receive_mail();
        case Deal::sign_in:
          return sign_in();
        case Deal::day_cell:
          return claim_cell();
        case Deal::task:
          return claim_task();
        case Deal::level:
          return claim_level();
        case Deal::stage:
          return claim_stage();
      }
      return false;
    }

    bool buy() {
      pays(Deal::buy, true);
      in_window("panel_store");
      // The offer's box stays open after a purchase, for the next one.
      if (!test.game.sees("panel_store/store_item_buy"))
        run(fmt::format("tap panel_store/store_item/Viewport/Content/#{}", goods_row));
      told(run("tap panel_store/store_item_buy/buy_btn"), fmt::format("购买{} * 1 成功", goods));
      return true;
    }

    bool sell() {
      pays(Deal::sell, true);
      in_window("panel_bag");
      run("tap panel_bag/bg_main/show_bag/Scroll View/Viewport/Content/#0");
      told(run("press 出售"), fmt::format("出售成功 获得灵珠{}", test.proceeds));
      --wares_left;
      return true;
    }

    bool receive_mail() {
      pays(Deal::mail, true);
      in_window("offect_emial");
      // Until the next batch, a window opened again lists the mails received since the start too.
      for (int place = 0;; ++place) {
        run(fmt::format("tap offect_emial/offect/Scroll View/Viewport/Content/#{}", place));
        const Texts toasts = run("tap offect_emial/offect/show_offect/receive").toasts;
        if (toasts == Texts{"领取成功"}) break;
        if (toasts != Texts{"当前邮件已领取"}) throw std::logic_error("a mail refused: " + join(toasts, " "));
      }
      --mails_left;
      return true;
    }

    bool sign_in() {
      const bool paying = pays(Deal::sign_in, held.signed_on < today);
      in_window("signIn");
      const Answer answer = run("tap signIn/btn_signln");
      if (!paying) {
        told(answer, "今日已签到");
        return false;
      }
      told(answer, "签到成功");
      run("confirm");
      held.signed_on = today;
      // The sign-in starts the pass's tasks over, claimed ones too.
      std::ranges::fill(held.task_counters, 0);
      return true;
    }

    bool claim_cell() {
      const auto unclaimed = [&](const DayCell& cell) { return flag(held.day_flags, cell.place) == 0; };
      const DayCell& cell = choose(test.day_cells, unclaimed);
      const bool paying = pays(Deal::day_cell, unclaimed(cell));
      in_window("signIn");
      const Answer answer = run(fmt::format("tap {}/#{}", cells, cell.place));
      if (!paying) {
        told(answer, "已领取奖励");
        return false;
      }
      told(run("confirm"), "领取成功");
      set_flag(held.day_flags, cell.place);
      return true;
    }

    bool claim_task() {
      const auto finished = [&](std::size_t task) {
        const int counter = held.task_counters.at(task);
        return counter != task_claimed && counter >= task_targets.at(task);
      };
      const std::size_t task = choose(std::vector<std::size_t>{0, 1, 2, 3, 4, 5}, finished);
      const int counter = held.task_counters.at(task);
      const bool paying = pays(Deal::task, finished(task));
      in_window("panel_pass");
      const Answer answer = run(fmt::format("tap {}/#{}", tasks, task));
      if (!paying) {
        told(answer, counter == task_claimed ? "任务已完成" : "未满足完成条件");
        return false;
      }
      EXPECT_THAT(run("confirm").boxes,
                  testing::ElementsAre(testing::Field(&Answer::Box::title, "领取成功")));
      held.task_counters.at(task) = task_claimed;
      return true;
    }

    bool claim_level() {
      const auto unclaimed = [&](const auto& choice) {
        return level_flag(held, *choice.first, choice.second) == 0;
      };
      const auto choice = choose(test.claimable_levels(), unclaimed);
      const auto [level, track] = choice;
      const bool paying = pays(Deal::level, unclaimed(choice));
      in_window("panel_pass");
      const Answer answer = run(
          fmt::format("tap {}/#{}/{}/#0", levels, level->place, track == 0 ? "info_value" : "upinfo_value"));
      if (!paying) {
        EXPECT_THAT(answer.toasts, testing::IsEmpty()) << "a claimed reward answers its tap";
        return false;
      }
      told(answer, "领取成功");
      set_flag(held.level_flags[track], level->lv);
      return true;
    }

    bool claim_stage() {
      const auto open = [&](const Achievement& achievement) {
        return amount(held.stages, achievement.counter) < static_cast<int64_t>(achievement.needs.size());
      };
      const Achievement& achievement = choose(test.achievements, open);
      const bool paying = pays(Deal::stage, open(achievement));
      int64_t& stage = held.stages[achievement.counter];
      in_window("panel_achievement");
      const std::string row = fmt::format("{}/#{}", book, achievement.place);
      // The group opened last stays open in the book.
      if (!test.game.sees(row)) run("press " + achievement.group);
      run("tap " + row);
      const Answer answer = run(fmt::format("tap {}/btn_item", card));
      if (!paying) {
        told(answer, "当前阶段已满");
        run(fmt::format("tap {}/close_card", card));
        return false;
      }
      const Texts reward = split(achievement.rewards.at(static_cast<std::size_t>(stage)), ' ');
      told(answer,
           reward.at(0) == "1" ? "获得 " : fmt::format("领取 {}X{} 成功", reward.at(1), reward.at(2)));
      ++stage;
      return true;
    }
  };

  /// Plays one round from a restart at `now` until the kill, and checks what the kill left. Gives the game
  /// time that the round played, at most.
  double play_round(std::mt19937_64& draw, DateTime now) {
    stock_up();
    const Holdings before = holdings();
    Round round{.test = *this, .draw = draw, .held = before, .today = now.date()};
    game.enter(now.text());
    EXPECT_TRUE(game.sees("panel_main"));
    game.kill_after(
        std::chrono::microseconds(std::uniform_int_distribution(0, most_round_microseconds)(draw)));
    try {
      for (;;) round.deal_at_random();
    } catch (const std::runtime_error& failure) {
      if (!game.killed()) throw;
    }
    game.kill();
    check(before, holdings(), round);
    return round.clock_high + 1;
  }

  /// What a kill left: every claim that the rows hold with what it paid, every payment and sale with its
  /// other half, and the deals up to one of those that the round answered.
  void check(const Holdings& before, const Holdings& after, const Round& round) const {
    const auto [saved, gains] = saved_since(before, after);
    int64_t sign_in_pay = 0;
    for (int day = before.days + 1; day <= after.days; ++day) sign_in_pay += day * pearls_per_day;
    EXPECT_EQ(after.pearls, before.pearls - price * saved[Deal::buy] + proceeds * saved[Deal::sell] +
                                sign_in_pay + gains.pearls)
        << "a payment, a sale or a claim stands without its other half";
    EXPECT_EQ(after.pills - before.pills, saved[Deal::mail] + gains.pills)
        << "a mail received or a claim made without its 魔丸";
    EXPECT_EQ(before.unreceived - after.unreceived, saved[Deal::mail])
        << "a mail paid but still to be received";
    std::map<std::string, int64_t> names = before.materials;
    names.insert(after.materials.begin(), after.materials.end());
    names.insert(gains.materials.begin(), gains.materials.end());
    for (const auto& [name, ignored] : names) {
      if (name == goods) continue;
      EXPECT_EQ(amount(after.materials, name) - amount(before.materials, name), amount(gains.materials, name))
          << name << ": a claim's reward without its mark, or the mark without its reward";
    }
    EXPECT_EQ(after.signed_on, saved[Deal::sign_in] > 0 ? round.today : before.signed_on)
        << "a sign-in counted without its day, or the day without its count";
    EXPECT_EQ(after.glory - before.glory, glory_per_sign_in * saved[Deal::sign_in])
        << "a sign-in without its glory points";
    EXPECT_EQ(after.tasks_counted - before.tasks_counted, task_count_upgraded * saved[Deal::task])
        << "a task claimed without its count";

    // The saved rows must be those of the deals up to one of them: all that ended a batch before the kill,
    // and at most the one that the kill cut short.
    const std::size_t kept = static_cast<std::size_t>(std::ranges::count_if(
        round.done, [&](const Done& deal) { return deal.ended + batch_seconds <= round.cut_at; }));
    std::vector<Counts> moments{Counts{}};
    for (const Done& deal : round.done) {
      Counts next = moments.back();
      ++next[deal.deal];
      moments.push_back(next);
    }
    bool found = false;
    for (std::size_t i = kept; i < moments.size() && !found; ++i) found = moments[i] == saved;
    // The deal that the kill cut short may have been made, and even saved, without its answer.
    if (round.cut && !found) {
      Counts next = moments.back();
      ++next[*round.cut];
      found = next == saved;
    }
    EXPECT_TRUE(found) << fmt::format("saved {} of {} deals answered, {} of them a batch before the kill",
                                      saved.text(), round.done.size(), kept);
  }

  void play(int kills) {
    int64_t seed = 1;
    if (const char* chosen = std::getenv("KILLS_SEED")) seed = parse<int64_t>(chosen);
    std::mt19937_64 draw(static_cast<std::uint64_t>(seed));
    DateTime now = parse<DateTime>(test_start_time);
    constexpr int64_t morning = 8 * int64_t{seconds_per_hour};
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
      SCOPED_TRACE(fmt::format("kill {} of seed {}", kill, seed));
      now = now + static_cast<int64_t>(std::ceil(play_round(draw, now)));
      // Half the restarts come on the next morning, when the sign-in opens again; no round spans midnight.
      if (std::bernoulli_distribution(0.5)(draw) || (now + seconds_per_hour).date() != now.date())
        now = now.date() + seconds_per_day + morning;
    }
    game.enter(now.text());
    EXPECT_TRUE(game.sees("panel_main"));
  }

  std::string uid;
  int64_t price = 0, proceeds = 0;
  std::vector<DayCell> day_cells;
  std::vector<PassLevel> pass_levels;
  std::vector<Achievement> achievements;
};

TEST_F(ClientKills, EachRestartLoadsAndEveryDealIsWholeOrAbsent) { play(4); }

class LongClientKills : public ClientKills {};

TEST_F(LongClientKills, DISABLED_TwoHundredKills) { play(200); }

}  // namespace
}  // namespace yunxu
