// Measures the game's speed and memory, one part a process: tools/bench runs the parts in turn and prints
// what they find as `name value` lines. Progress and anything odd go to standard error.
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <thread>

#include "app/settings_file.h"
#include "data/db/deployment.h"
#include "data/db/mysql_db_access.h"
#include "data/db/noti_list.h"
#include "data/records/small_world.h"
#include "data/records/sum_save.h"
#include "driver/driver.h"
#include "frame/hub/game_omphalos.h"
#include "frame/mvc/notify.h"
#include "frame/ui/ui_manager.h"
#include "measures.h"
#include "platform/core/clock.h"
#include "rules/battle/panel_fight.h"
#include "rules/rules/combat_statistics.h"
#include "rules/rules/equipment_maker.h"
#include "rules/rules/owned_texts.h"
#include "rules/rules/pet_grant.h"

namespace yunxu::bench {
namespace {

constexpr const char* usage =
    "usage: yunxu_bench prepare|start|login-screen|play|battle --db DIR --home DIR [--hours N] [--runs N]";

struct Options {
  std::string mode;
  std::string db;
  std::string home;
  double hours = 24;
  int runs = 5;
};

// The character that every part plays: rich, well equipped, and with a full bag.
constexpr int64_t rich_amount = 1'000'000'000;
constexpr int rich_materials = 999;
constexpr int hero_level = 40;
constexpr int best_quality = 7;
constexpr int pet_level = 5;
/// The map fought on: the hardest ordinary one that the hero may enter.
constexpr const char* battle_map = "千悲窟";

/// Reopenings of each window; the slowest window is the one whose median is highest.
constexpr int reopenings = 5;
constexpr double cpu_warm_up_s = 5;
constexpr double cpu_sample_s = 60;
/// The time that the window takes to settle after it is minimised.
constexpr double minimise_settle_s = 3;
/// Write batches timed against the same statements sent bare.
constexpr int batch_rounds = 30;
/// The stepped seconds of battle whose batches are timed.
constexpr int batch_minute_s = 60;
/// Stepped seconds between looks at the message boxes and the log during a long battle.
constexpr int look_every_s = 600;
/// The longest that a screen may take to appear before the benchmark gives up.
constexpr int most_frames = 600;

Options read_options(int count, char** arguments) {
  if (count < 2) throw std::runtime_error(usage);
  Options options{.mode = arguments[1]};
  for (int i = 2; i + 1 < count; i += 2) {
    const std::string name = arguments[i], value = arguments[i + 1];
    if (name == "--db") {
      options.db = std::filesystem::absolute(value);
    } else if (name == "--home") {
      options.home = std::filesystem::absolute(value);
    } else if (name == "--hours") {
      options.hours = std::stod(value);
    } else if (name == "--runs") {
      options.runs = std::stoi(value);
    } else {
      throw std::runtime_error(usage);
    }
  }
  if (options.db.empty() || options.home.empty()) throw std::runtime_error(usage);
  return options;
}

void say(const std::string& line) { fmt::print(stderr, "bench: {}\n", line); }

/// Runs a driver command and gives its answer; a failure ends the benchmark, a logged error is told.
Json run(Driver& driver, const std::string& command) {
  Json answer = driver.answer(command);
  for (const Json& line : answer["log"].array())
    say(fmt::format("logged after {}: {}", command, line.text()));
  if (!answer["ok"].flag()) throw std::runtime_error(fmt::format("{}: {}", command, answer["error"].text()));
  return answer;
}

Driver::Options driver_options(const Options& options, bool headless) {
  return {.db = options.db, .home = options.home, .seed = 1, .headless = headless};
}

bool save_now() { return notify(NotiList::Execute_Write, &SumSave::wirtes); }

void make_rich() {
  for (const currency_unit unit : enum_values<currency_unit>())
    SumSave::crt_user_unit.verify_data(unit, rich_amount - SumSave::crt_user_unit.amount(unit));
  SumSave::crt_hero.hero_Lv = hero_level;
  SumSave::crt_hero.MysqlData();

  OrderedMap<std::string, bool> worn;
  int quality = 0;
  const int capacity = SumSave::crt_resources.bag_capacity();
  for (const Bag_Base_VO& item : SumSave::db_stditems) {
    if (!item.is_equipment()) {
      SumSave::crt_bag_resources.change({{item.Name, rich_materials}});
    } else if (!worn.contains(item.StdMode)) {
      worn[item.StdMode] = true;
      SumSave::crt_euqip.push_back(tool_Categoryt::crate_equip(item.Name, best_quality, nullptr));
    }
  }
  // The bag is filled to its last place, with every kind of equipment in turn.
  while (static_cast<int>(SumSave::crt_bag.size()) < capacity) {
    for (const Bag_Base_VO& item : SumSave::db_stditems) {
      if (item.is_equipment() && static_cast<int>(SumSave::crt_bag.size()) < capacity)
        SumSave::crt_bag.push_back(
            tool_Categoryt::crate_equip(item.Name, quality++ % (best_quality + 1), nullptr));
    }
  }
  for (const auto list : {Emun_Resources_List::bag_value, Emun_Resources_List::equip_value})
    Game_Omphalos::Wirte_ResourcesList(list);
  for (const base_skill_vo& skill : SumSave::db_skills) {
    if (SkillPtr owned = tool_Categoryt::crate_skill(skill.skillname, false))
      SumSave::crt_skills.push_back(owned);
  }
  Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::skill_value);
  open_small_world();
  for (const db_pet_vo& pet : SumSave::db_pet) Battle_Tool::Obtain_Pet(pet.petName, pet_level);
}

/// Makes the account and its character.
void prepare(const Options& options) {
  Driver driver(driver_options(options, true));
  run(driver, "login");
  run(driver, "confirm");
  make_rich();
  if (!save_now()) throw std::runtime_error("the rich character could not be saved");
  say(fmt::format("the character has {} things in a bag of {}", SumSave::crt_bag.size(),
                  SumSave::crt_resources.bag_capacity()));
  run(driver, "quit");
}

/// The control of the login screen that a player taps first.
Node first_control(Probe& probe) {
  if (const Node close = probe.find("AgreementWindow/close_button")) return close;
  return probe.find("panel_login/Taplogin");
}

/// As the program starts: a real window, and the login screen in it. Says "ready" once it takes taps.
void login_screen(const Options& options) {
  deployment = read_settings("", "").deployment;
  deployment.database = {.socket = options.db + "/socket", .user = "yunxu"};
  Game game({.data_folder = options.home});
  game.open_login();
  Probe probe(game.engine());
  for (int frame = 0; frame < most_frames; ++frame) {
    game.engine().step();
    if (const Node control = first_control(probe); control && probe.reachable(control)) {
      fmt::print("ready\n");
      std::fflush(stdout);
      return;
    }
  }
  throw std::runtime_error("the login screen does not take taps");
}

/// Process start to a login screen that takes taps, the median of several starts.
void start(const Options& options, const char* self) {
  std::vector<double> samples;
  for (int run = 0; run <= options.runs; ++run) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    const double began = now_ms();
    const pid_t child = fork();
    if (child == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      execl(self, self, "login-screen", "--db", options.db.c_str(), "--home", options.home.c_str(), nullptr);
      _exit(127);
    }
    close(out[1]);
    char line[16] = {};
    const ssize_t got = read(out[0], line, sizeof line - 1);
    const double took = now_ms() - began;
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got <= 0 || std::string_view(line).substr(0, 5) != "ready")
      throw std::runtime_error("the login screen did not come up");
    // The first start fills the caches of the system and of the scene's compiled templates.
    say(fmt::format("start {}: {:.0f} ms{}", run, took, run == 0 ? " (cold, not counted)" : ""));
    if (run > 0) samples.push_back(took);
  }
  report("start_ms", median(samples));
}

struct Window {
  std::string name;
  /// The commands that open it from the main screen.
  Texts route;
};

/// Every window that the main screen and the hall reach, with the way to it.
std::vector<Window> every_window(Driver& driver) {
  std::vector<Window> windows;
  const auto add = [&](const std::string& name, Texts route) {
    const auto known = std::ranges::find(windows, name, &Window::name);
    if (known == windows.end()) {
      windows.push_back({name, std::move(route)});
    } else {
      known->route = std::move(route);
    }
  };
  driver.go_home();
  for (const Node& node : driver.probe().visible_nodes()) {
    const std::string name = node.text("select_panel");
    if (!name.empty() && driver.probe().reachable(node)) add(name, {"tap btn_" + name});
  }
  const auto& hall = SumSave::db_halls;
  for (const auto& [captions, names] : {std::pair{&hall.herolist_btn, &hall.heropanel},
                                        {&hall.maplist_btn, &hall.mappanel},
                                        {&hall.otainlist_btn, &hall.otainpanel}}) {
    for (std::size_t i = 0; i < std::min(captions->size(), names->size()); ++i) {
      if (std::ranges::find(windows, (*names)[i], &Window::name) == windows.end())
        add((*names)[i], {"tap btn_panel_hall", "press " + (*captions)[i]});
    }
  }
  std::ifstream routes(source_folder() + "/tools/driver/routes.tsv");
  for (std::string line; std::getline(routes, line);) {
    const Texts cells = split(line, '\t');
    if (line.starts_with('#') || cells.size() < 2) continue;
    add(cells[0], Texts(cells.begin() + 1, cells.end()));
  }
  return windows;
}

/// Opens a window as the player opens it again: the step of its way that shows it is timed, drawing included.
/// That is the last step, or an earlier one for a sheet that stays open in its window and comes back with it.
double reopen(Driver& driver, const Window& window) {
  driver.go_home();
  run(driver, "confirm");
  for (const std::string& step : window.route) {
    const double began = now_ms();
    run(driver, step);
    const double took = now_ms() - began;
    if (driver.probe().find(window.name)) return took;
  }
  say(window.name + " did not show when it was opened again");
  return 0;
}

/// Measures the processor time that the battle takes on screen and then minimised, and ends the game.
void watch_processor(double& on_screen, double& hidden) {
  const auto sample = [] {
    const double cpu = cpu_ms(), wall = now_ms();
    std::this_thread::sleep_for(std::chrono::duration<double>(cpu_sample_s));
    return (cpu_ms() - cpu) / (now_ms() - wall) * 100;
  };
  std::this_thread::sleep_for(std::chrono::duration<double>(cpu_warm_up_s));
  on_screen = sample();
  const std::string minimise =
      fmt::format("xdotool search --all --pid {} --name . windowminimize >&2", getpid());
  if (std::system(minimise.c_str()) != 0) say("the window could not be minimised");
  std::this_thread::sleep_for(std::chrono::duration<double>(minimise_settle_s));
  hidden = sample();
  kill(getpid(), SIGTERM);
}

/// Plays in a real window: the login, every window, the memory, and the battle on screen and minimised.
void play(const Options& options) {
  Driver driver(driver_options(options, false));
  if (first_control(driver.probe()) == driver.probe().find("AgreementWindow/close_button"))
    run(driver, "tap AgreementWindow/close_button");
  run(driver, "set AgreementButter/Toggle on");
  run(driver, "tap panel_login/Taplogin");
  run(driver, "wait 0.1");
  run(driver, "tap panel_login/login");
  run(driver, "tap TheServer/TheServerList/Viewport/Content/#0");
  const double began = now_ms();
  run(driver, "tap TheServer/CurrentTheServer/TheServerUP");
  for (int frame = 0; !driver.probe().find("panel_main/bg_main"); ++frame) {
    if (frame == most_frames) throw std::runtime_error("the main screen did not come");
    run(driver, "wait 0");
    driver.engine().step();
  }
  report("login_ms", now_ms() - began);
  run(driver, "confirm");

  const std::vector<Window> windows = every_window(driver);
  for (const Window& window : windows) {
    const Json answer = driver.answer("open " + window.name);
    if (!answer["ok"].flag())
      say(fmt::format("{} cannot be opened: {}", window.name, answer["error"].text()));
  }
  double slowest = 0;
  std::string slowest_name;
  for (const Window& window : windows) {
    std::vector<double> samples;
    for (int i = 0; i < reopenings; ++i) samples.push_back(reopen(driver, window));
    const double typical = median(samples);
    say(fmt::format("{} opens again in {:.2f} ms", window.name, typical));
    if (typical > slowest) std::tie(slowest, slowest_name) = std::pair{typical, window.name};
  }
  say(fmt::format("the slowest of {} windows is {}", windows.size(), slowest_name));
  report("open_ms", slowest);
  report("rss_mb", resident_mb());

  driver.go_home();
  UI_Manager::I().TogglePanel(Panel_List::panel_fight, true);
  UI_Manager::I().GetPanel<panel_fight>()->Open_Map(
      *ArrayHelper::FindBy(SumSave::db_maps, &user_map_vo::map_name, battle_map), false);
  run(driver, "wait 1");
  if (const char* shot = std::getenv("BENCH_SHOT")) run(driver, fmt::format("shot {}.window.png", shot));

  double on_screen = 0, hidden = 0;
  const int64_t battle_began = Combat_statistics::time, fallen = Combat_statistics::maxnumber;
  const double watch_began = now_ms();
  std::thread watcher([&] { watch_processor(on_screen, hidden); });
  driver.game().run();
  watcher.join();
  say(fmt::format("the battle clock ran {} s and {} monsters fell in the {:.0f} s on screen and minimised",
                  Combat_statistics::time - battle_began, Combat_statistics::maxnumber - fallen,
                  (now_ms() - watch_began) / 1000));
  report("cpu_battle_pct", on_screen);
  report("cpu_hidden_pct", hidden);
}

/// Writes a queue's entries one by one, each statement on its own, as the batch would write them.
void write_bare(const std::vector<Base_Wirte_VO>& entries) {
  MysqlDbAccess db(deployment.database);
  for (const Base_Wirte_VO& entry : entries) {
    const bool by_zone = entry.tableName == Mysql_Table_Name::user_rank ||
                         entry.tableName == Mysql_Table_Name::user_world_boss_rank;
    const std::string key = by_zone ? "par" : "uid";
    const std::string owner = by_zone ? to_text(entry.owner.par) : entry.owner.uid;
    if (entry.type == Mysql_Type::UpdateInto) {
      db.UpdateInto(entry.tableName, entry.columnNames, entry.columnValues, key, owner);
    } else if (entry.type == Mysql_Type::Delete) {
      db.Delete(entry.tableName, entry.columnNames, entry.columnValues);
    } else {
      db.InsertInto(entry.tableName, entry.columnValues);
    }
  }
}

/// The batches that a minute of battle sends, timed again against their statements sent bare.
double batch_ratio(Driver& driver) {
  std::vector<std::vector<Base_Wirte_VO>> sent;
  std::vector<Base_Wirte_VO> queued;
  for (int frame = 0; frame < batch_minute_s * frames_per_second; ++frame) {
    driver.engine().step();
    if (SumSave::wirtes.entries.empty() && !queued.empty()) sent.push_back(std::move(queued));
    queued = SumSave::wirtes.entries;
  }
  const std::size_t statements =
      std::accumulate(sent.begin(), sent.end(), std::size_t{0},
                      [](std::size_t sum, const auto& batch) { return sum + batch.size(); });
  say(fmt::format("a minute of battle sent {} batches of {} statements in all", sent.size(), statements));
  if (sent.empty()) throw std::runtime_error("the battle sent no write batch");

  // Each way writes the batches in the order they were sent, so that every statement changes its row as it
  // did in the battle; the ways take turns at going first.
  const auto send_batches = [&] {
    for (const auto& entries : sent) {
      WriteQueue queue{.entries = entries};
      if (!notify(NotiList::Execute_Write, &queue) || !queue.entries.empty())
        throw std::runtime_error("the write batch did not go through");
    }
  };
  const auto send_bare = [&] {
    for (const auto& entries : sent) write_bare(entries);
  };
  const auto timed = [](const auto& action) {
    const double began = now_ms();
    action();
    return now_ms() - began;
  };
  std::vector<double> batches, bare;
  for (int round = 0; round < batch_rounds; ++round) {
    if (round % 2) batches.push_back(timed(send_batches));
    bare.push_back(timed(send_bare));
    if (round % 2 == 0) batches.push_back(timed(send_batches));
  }
  say(fmt::format("the batches take {:.3f} ms, their statements bare {:.3f} ms", median(batches),
                  median(bare)));
  return median(batches) / median(bare);
}

/// A long battle on the stepped clock, as fast as it steps: frame times, speed, memory and the write batch.
void battle(const Options& options) {
  Driver driver(driver_options(options, true));
  run(driver, "login");
  run(driver, "confirm");
  UI_Manager::I().TogglePanel(Panel_List::panel_fight, true);
  UI_Manager::I().GetPanel<panel_fight>()->Open_Map(
      *ArrayHelper::FindBy(SumSave::db_maps, &user_map_vo::map_name, battle_map), false);

  const auto frames = static_cast<int64_t>(options.hours * 3600 * frames_per_second);
  const int64_t hour = 3600 * frames_per_second;
  Histogram times;
  double first_hour_mb = 0;
  const double began = now_ms();
  for (int64_t frame = 1; frame <= frames; ++frame) {
    const double before = now_ms();
    driver.engine().step();
    times.add(now_ms() - before);
    if (frame % (look_every_s * frames_per_second) == 0) {
      // A player's boxes are confirmed, and the errors logged are told.
      run(driver, "confirm");
      say(fmt::format("hour {:.1f}: {:.1f} MB resident ({:.1f} MB of files), {:.1f} MB allocated",
                      double(frame) / hour, resident_mb(), resident_mb("RssFile:"), allocated_mb()));
    }
    if (frame == hour) first_hour_mb = resident_mb();
  }
  const double wall_s = (now_ms() - began) / 1000;
  say(fmt::format("{} kills; the hero is at level {}", Combat_statistics::maxnumber,
                  SumSave::crt_hero.hero_Lv));
  if (const char* shot = std::getenv("BENCH_SHOT")) run(driver, fmt::format("shot {}.battle.png", shot));
  say(fmt::format("{} frames: half within {:.3f} ms, 99.9 % within {:.3f} ms, all within {:.3f} ms",
                  times.count(), times.percentile(0.5), times.percentile(0.999), times.percentile(1)));
  report("frame_p99_ms", times.percentile(0.99));
  report("sim_speed", static_cast<double>(frames) / frames_per_second / wall_s);
  if (first_hour_mb > 0) report("rss_growth_pct", (resident_mb() - first_hour_mb) / first_hour_mb * 100);
  report("batch_ratio", batch_ratio(driver));
  run(driver, "quit");
}

}  // namespace
}  // namespace yunxu::bench

int main(int count, char** arguments) {
  using namespace yunxu::bench;
  try {
    const Options options = read_options(count, arguments);
    if (options.mode == "prepare") {
      prepare(options);
    } else if (options.mode == "start") {
      start(options, "/proc/self/exe");
    } else if (options.mode == "login-screen") {
      login_screen(options);
    } else if (options.mode == "play") {
      play(options);
    } else if (options.mode == "battle") {
      battle(options);
    } else {
      throw std::runtime_error(usage);
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
  }
}
