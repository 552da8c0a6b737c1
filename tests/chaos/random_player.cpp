#include "chaos/random_player.h"

#include "app/window_table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "data/records/sum_save.h"
#include "frame/hub/game_omphalos.h"
#include "frame/ui/ui_manager.h"
#include "platform/core/clock.h"
#include "platform/storage/preferences.h"
#include "rules/rules/equipment_maker.h"
#include "rules/rules/owned_texts.h"
#include "rules/rules/pet_grant.h"

namespace yunxu {
namespace {

/// What each currency starts at: rich, and far from the limits of its type.
constexpr int64_t rich_amount = 1'000'000'000'000;
constexpr int rich_materials = 9999;
constexpr int pet_level = 5;
constexpr int hero_level = 40;
constexpr int qualities = 8;
/// Places left free in the bag and the warehouse, so that rewards still fit.
constexpr int free_places = 10;
/// The steps printed when a fault is found.
constexpr std::size_t steps_shown = 40;
/// A step of the player's own, beside the driver's commands: it closes the open dropdown at a path.
constexpr std::string_view close_list = "close-list ";
/// Another: it leaves that little of a currency or a material, "run-short 灵珠 3".
constexpr std::string_view run_short = "run-short ";
/// Another: the clocks of the device and the server move on by that many seconds, "pass-time 3600".
constexpr std::string_view pass_time = "pass-time ";
/// Faults after which a run stops.
constexpr int most_faults = 20;

/// Errors that the game logs on purpose, for a player's input that it refuses. None yet.
constexpr std::array<std::string_view, 0> legitimate_errors{};

std::string describe_steps(const std::vector<std::string>& history) {
  const std::size_t first = history.size() > steps_shown ? history.size() - steps_shown : 0;
  std::string text = fmt::format("the last {} of {} steps:\n", history.size() - first, history.size());
  for (std::size_t i = first; i < history.size(); ++i) text += fmt::format("  {:6}  {}\n", i, history[i]);
  return text;
}

}  // namespace

StepWatchdog::StepWatchdog(int seconds_per_step)
    : seconds_per_step_(seconds_per_step), thread_([this] { watch(); }) {}

StepWatchdog::~StepWatchdog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void StepWatchdog::begin(std::string describe) {
  {
    std::lock_guard lock(mutex_);
    current_ = std::move(describe);
    running_ = true;
    ++generation_;
  }
  changed_.notify_all();
}

void StepWatchdog::end() {
  {
    std::lock_guard lock(mutex_);
    running_ = false;
  }
  changed_.notify_all();
}

void StepWatchdog::watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!running_) {
      changed_.wait(lock);
      continue;
    }
    const std::uint64_t watched = generation_;
    const bool ended = changed_.wait_for(lock, std::chrono::seconds(seconds_per_step_),
                                         [&] { return stopping_ || !running_ || generation_ != watched; });
    if (!ended) {
      std::fprintf(stderr, "a step has not ended in %d s, so it hangs; %s\n", seconds_per_step_,
                   current_.c_str());
      std::fflush(stderr);
      std::abort();
    }
  }
}

RandomPlayer::RandomPlayer() {
  EXPECT_TRUE(load());
  const std::string uid = SumSave::crt_user.uid;
  // The device's store account owns this character, so that a way back through the login screen, such as
  // deleting the account, leads to it again rather than to a new character that has none of it.
  constexpr const char* store_account = "随机玩家";
  EXPECT_TRUE(Preferences::set("商店账号", store_account));
  db.sql(fmt::format("INSERT INTO mo_user_tap (par, Tapid, name, uid) VALUES (1, '{}', '', '{}')",
                     store_account, uid));
  db.sql(
      fmt::format("INSERT INTO server_mail (mail_time, mail_par, uid, user_value, `dec`, moeny) VALUES "
                  "('2030-01-01 09:00:00', 1, '{0}', '1 灵珠 500,1 历练 60,2 宠物口粮 3,4 符修 1,5 月卡 1', "
                  "'道友安好', 30),"
                  "('2030-01-01 09:01:00', 1, '{0}', '2 命运金币 5,6 至尊卡 1', '<b>粗体</b> 与 {{}} %s', 0),"
                  "('2030-01-01 09:02:00', -1, '-1', '1 魔丸 7,1 灵气 9', '系统', 0)",
                  uid));

  for (const currency_unit unit : enum_values<currency_unit>())
    SumSave::crt_user_unit.verify_data(unit, rich_amount - SumSave::crt_user_unit.amount(unit));
  SumSave::crt_hero.hero_Lv = hero_level;
  SumSave::crt_hero.MysqlData();

  open_small_world();
  int next_quality = 0;
  OrderedMap<std::string, bool> worn_kinds;
  for (const Bag_Base_VO& item : SumSave::db_stditems) {
    if (!item.is_equipment()) {
      SumSave::crt_bag_resources.change({{item.Name, rich_materials}});
      continue;
    }
    ItemPtr piece = tool_Categoryt::crate_equip(item.Name, next_quality++ % qualities, nullptr);
    if (!worn_kinds.contains(item.StdMode)) {
      worn_kinds[item.StdMode] = true;
      SumSave::crt_euqip.push_back(piece);
    } else if (static_cast<int>(SumSave::crt_bag.size()) <
               SumSave::crt_resources.bag_capacity() - free_places) {
      SumSave::crt_bag.push_back(piece);
    } else if (static_cast<int>(SumSave::crt_house.size()) <
               SumSave::crt_resources.warehouse_capacity() - free_places) {
      SumSave::crt_house.push_back(piece);
    }
  }
  for (const auto list :
       {Emun_Resources_List::bag_value, Emun_Resources_List::house_value, Emun_Resources_List::equip_value})
    Game_Omphalos::Wirte_ResourcesList(list);

  for (const base_skill_vo& skill : SumSave::db_skills) {
    if (SkillPtr owned = tool_Categoryt::crate_skill(skill.skillname, false))
      SumSave::crt_skills.push_back(owned);
  }
  Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::skill_value);
  for (const db_pet_vo& pet : SumSave::db_pet) Battle_Tool::Obtain_Pet(pet.petName, pet_level);
  SumSave::crt_seeds.Setformula({"天麻丸丹方", {"3", "牡丹皮 牡丹皮 牡丹皮 牡丹皮"}});
  EXPECT_TRUE(save());

  UI_Manager::I().TogglePanel(Panel_List::panel_main, true);
  step();
  send("confirm");
}

std::string RandomPlayer::random_value() {
  static const std::array<std::string, 22> values{"\"\"",
                                                  "0",
                                                  "1",
                                                  "-1",
                                                  "7",
                                                  "99",
                                                  "100",
                                                  "2147483647",
                                                  "2147483648",
                                                  "-2147483649",
                                                  "9223372036854775807",
                                                  "99999999999999999999",
                                                  "1e9",
                                                  "0.5",
                                                  "道友",
                                                  "云墟剑修一二三四五六七八九十百千万亿",
                                                  "abc",
                                                  "１２３",
                                                  "'--",
                                                  "%s%n{}",
                                                  "<color=red>红</color>",
                                                  "😀😀😀"};
  std::uniform_int_distribution<std::size_t> pick(0, values.size());
  const std::size_t index = pick(draw_);
  if (index < values.size()) return values[index];
  return std::to_string(std::uniform_int_distribution<int64_t>(-1000, 100000)(draw_));
}

std::string RandomPlayer::next_command() {
  if (!follow_ups_.empty()) {
    std::string follow_up = std::move(follow_ups_.front());
    follow_ups_.pop_front();
    return follow_up;
  }
  std::uniform_int_distribution<int> percent(0, 99);
  const int kind = percent(draw_);
  if (kind < 3) return "confirm";
  if (kind < 6) return fmt::format("wait {}", std::uniform_int_distribution<int>(1, 30)(draw_) / 10.0);
  if (kind == 7 && percent(draw_) < 20) {
    // The player puts the phone away for a while: days turn, and back, signs in, which starts the daily
    // things again (the dungeons' attempts among them).
    follow_ups_ = {"open signIn", "press 签到"};
    return fmt::format("{}{}", pass_time, std::uniform_int_distribution<int>(60, 30 * 3600)(draw_));
  }
  if (kind >= 8 && kind < 13) return next_window();
  if (kind < 7) {
    // Now and then something runs short, so that prices meet amounts that barely pay them or do not.
    const int64_t left = std::uniform_int_distribution<int64_t>(0, 5)(draw_);
    const auto& materials = SumSave::crt_bag_resources.Set();
    if (percent(draw_) < 30 || materials.empty()) {
      const auto units = enum_values<currency_unit>();
      const auto unit = units[std::uniform_int_distribution<std::size_t>(0, units.size() - 1)(draw_)];
      return fmt::format("{}{} {}", run_short, enum_name(unit), left);
    }
    const auto& material =
        materials[std::uniform_int_distribution<std::size_t>(0, materials.size() - 1)(draw_)];
    return fmt::format("{}{} {}", run_short, material.first, left);
  }
  // A player taps what a tap can reach, mostly buttons and controls.
  std::vector<Node> seen = driver.probe().visible_nodes();
  std::ranges::shuffle(seen, draw_);
  const int want = percent(draw_);
  const auto first_reachable = [&](bool wants_control, bool wants_button) {
    for (const Node& node : seen) {
      if (wants_control && node.text("control").empty()) continue;
      if (wants_button && !node.flag("tappable") && node.text("control").empty()) continue;
      if (driver.probe().reachable(node)) return node;
    }
    return Node();
  };
  // Fields, sliders, dropdowns and toggles are few, so they are looked for on purpose.
  Node target;
  if (want < 20) target = first_reachable(true, true);
  if (!target) target = first_reachable(false, want < 85);
  if (!target) {
    // An open dropdown's list covers the screen until the player picks from it.
    const auto open_list = std::ranges::find_if(
        seen, [](const Node& node) { return node.text("control") == "dropdown" && node.flag("open"); });
    if (open_list == seen.end()) return "confirm";
    return std::string(close_list) + Probe::address_of(*open_list);
  }
  const std::string path = Probe::address_of(target);
  const std::string control = target.text("control");
  if (control.empty() || (kind < 20 && control != "dropdown")) return "tap " + path;
  if (control == "toggle") return fmt::format("set {} {}", path, percent(draw_) < 50 ? "on" : "off");
  if (control == "dropdown")
    return fmt::format("set {} {}", path, std::uniform_int_distribution<int>(-1, 8)(draw_));
  return fmt::format("set {} {}", path, random_value());
}

std::string RandomPlayer::next_window() {
  if (windows_to_visit_.empty()) {
    for (std::size_t i = 0; i < reachable_windows.size(); ++i) windows_to_visit_.push_back(i);
    std::ranges::shuffle(windows_to_visit_, draw_);
    // Those that a round left unreached come first in the next, so that a window which the state of the
    // moment kept shut is tried again soon.
    std::ranges::stable_partition(
        windows_to_visit_, [&](std::size_t i) { return reached_.contains(reachable_windows[i].name); });
  }
  const ReachableWindow& window = reachable_windows[windows_to_visit_.back()];
  windows_to_visit_.pop_back();
  return "open " + std::string(window.name);
}

void RandomPlayer::note_reached(const std::string& command) {
  // A window that stayed open where the way to it leads through it counts too, though the way then fails.
  if (!command.starts_with("open ")) return;
  const auto window =
      std::ranges::find(reachable_windows, std::string_view(command).substr(5), &ReachableWindow::name);
  if (window != reachable_windows.end() && attempt("texts " + std::string(window->seen)).ok)
    reached_.insert(window->name);
}

Answer RandomPlayer::run(const std::string& command) {
  if (command.starts_with(run_short)) {
    const Texts words = split(command.substr(run_short.size()), ' ');
    const int64_t left = parse<int64_t>(words.at(1));
    if (const auto unit = enum_named<currency_unit>(words[0]))
      SumSave::crt_user_unit.verify_data(*unit, left - SumSave::crt_user_unit.amount(*unit));
    else
      SumSave::crt_bag_resources.change(
          {{words[0], static_cast<int>(left) - SumSave::crt_bag_resources.count(words[0])}});
    return news();
  }
  if (command.starts_with(pass_time)) {
    Clock::follow_frames_from(Clock::now() + parse<int64_t>(command.substr(pass_time.size())));
    return attempt("wait 1");
  }
  if (!command.starts_with(close_list)) return attempt(command);
  // As the driver does it: the player taps beside the list, which closes it.
  driver.probe().find(command.substr(close_list.size())).set("open", false);
  return news();
}

std::string RandomPlayer::check(const Answer& answer) {
  for (const std::string& line : answer.log) {
    if (std::ranges::none_of(legitimate_errors,
                             [&](std::string_view known) { return contains(line, known); }))
      return "logged: " + line;
  }
  const auto& amounts = SumSave::crt_user_unit.Set();
  for (std::size_t code = 0; code < amounts.size(); ++code) {
    if (amounts[code] < 0) return fmt::format("currency {} is {}", code, amounts[code]);
  }
  for (const NamedCount& material : SumSave::crt_bag_resources.Set()) {
    if (material.second < 0) return fmt::format("material {} is {}", material.first, material.second);
  }
  // A piece of equipment is in one place at a time, and the hero wears one of each kind.
  std::set<const Bag_Base_VO*> pieces;
  std::set<std::string> worn_kinds;
  for (const Items* list : {&SumSave::crt_bag, &SumSave::crt_house, &SumSave::crt_euqip}) {
    for (const ItemPtr& item : *list) {
      if (!pieces.insert(item.get()).second) return "an item stands twice: " + item->User_value;
      if (list == &SumSave::crt_euqip && !worn_kinds.insert(item->StdMode).second)
        return "two worn items of the kind " + item->StdMode;
      if (item->strengthen_level() < 0) return "a negative strengthening: " + item->User_value;
    }
  }
  return {};
}

bool RandomPlayer::play(std::uint64_t seed, int steps) {
  draw_.seed(seed);
  history_.clear();
  windows_to_visit_.clear();
  reached_.clear();
  // Generous: the sanitizers are slow, and a step may wait three seconds of the game.
  StepWatchdog watchdog(120);
  const bool trace = std::getenv("CHAOS_TRACE") != nullptr;
  int faults = 0;
  for (int i = 0; i < steps; ++i) {
    std::string command;
    watchdog.begin(fmt::format("seed {}, step {}: choosing\n{}", seed, i, describe_steps(history_)));
    try {
      command = next_command();
    } catch (const std::exception& failure) {
      ADD_FAILURE() << "choosing a step failed: " << failure.what() << "\n" << describe_steps(history_);
      return false;
    }
    history_.push_back(command);
    watchdog.begin(fmt::format("seed {}, step {}:\n{}", seed, i, describe_steps(history_)));
    const Answer answer = run(command);
    note_reached(command);
    watchdog.end();
    if (trace)
      std::fprintf(stderr, "%6d %s %s %s\n", i, answer.ok ? "ok  " : "fail", command.c_str(),
                   answer.error.c_str());
    if (const std::string fault = check(answer); !fault.empty()) {
      ADD_FAILURE() << "seed " << seed << ", step " << i << ": " << fault << "\n" << describe_steps(history_);
      // Go on to find more, but not for ever.
      if (++faults == most_faults) return false;
    }
    if (driver.has_quit()) {
      ADD_FAILURE() << "the game quit\n" << describe_steps(history_);
      return false;
    }
  }
  for (const ReachableWindow& window : reachable_windows) {
    if (!reached_.contains(window.name)) {
      ADD_FAILURE() << "seed " << seed << ": the window " << window.name << " was never reached";
      ++faults;
    }
  }
  return faults == 0;
}

void RandomPlayer::save_and_reload() {
  ASSERT_TRUE(save()) << "the last write batch failed";
  const std::vector<int64_t> amounts = SumSave::crt_user_unit.Set();
  const std::string materials = SumSave::crt_bag_resources.GetData();
  const std::size_t bag = SumSave::crt_bag.size();
  // The player may have logged in again from the login screen, to another character or zone.
  const std::string uid = SumSave::uid;
  const int zone = SumSave::par;
  SumSave::clear_player();
  ASSERT_TRUE(load(uid, zone)) << "the character did not load again";
  EXPECT_EQ(SumSave::crt_user_unit.Set(), amounts);
  EXPECT_EQ(SumSave::crt_bag_resources.GetData(), materials);
  EXPECT_EQ(SumSave::crt_bag.size(), bag);
}

namespace {

using RandomPlay = RandomPlayer;
using LongRandomPlay = RandomPlayer;

/// The seed and the number of steps can be chosen for a run: CHAOS_SEED, CHAOS_STEPS.
std::uint64_t seed_or(std::uint64_t seed) {
  const char* chosen = std::getenv("CHAOS_SEED");
  return chosen ? std::stoull(chosen) : seed;
}
int steps_or(int steps) {
  const char* chosen = std::getenv("CHAOS_STEPS");
  return chosen ? std::stoi(chosen) : steps;
}

TEST_F(RandomPlay, ThousandsOfRandomTapsAndInputsNeitherFailNorOverdrawAndTheCharacterStillSavesAndLoads) {
  play(seed_or(20301), steps_or(3000));
  save_and_reload();
}

// The long form takes many minutes, so the tests leave it out; docs/testing.md says how to run it.
TEST_F(LongRandomPlay, DISABLED_AHundredThousandRandomTapsAndInputs) {
  play(seed_or(7), steps_or(100'000));
  save_and_reload();
}

}  // namespace
}  // namespace yunxu
