// A new player who follows the novice guide: it reads the current task on the guide button, does what the
// task's text says with taps and waiting only, and claims the task when it is done. Between sessions it puts
// the game away and starts it again later on the stepped clock, so that offline income counts.
//
// It keeps the times of play at which the milestones came (the first kill, the first level, the first piece
// of equipment, levels 10, 20, 30 and 40, each task's claim), counted in seconds of the game's own clock from
// the moment it entered the first map. The whole guide is one command:
//   build/release/bin/yunxu_tests --gtest_filter='LongGuidePlay.*' --gtest_also_run_disabled_tests
// GUIDE_TRACE prints every command with the second of play at which it came.
#pragma once

#include <optional>
#include <regex>

#include "platform/core/date_time.h"
#include "support/client.h"

namespace yunxu {

/// How the player spends its days: it plays a session, then stays away before it starts the game again.
struct Schedule {
  int session_seconds = 2 * seconds_per_hour;
  int away_seconds = 2 * seconds_per_hour;
};

class GuidePlayer {
 public:
  /// The current guide task as its button shows it.
  struct Task {
    std::string title;
    int progress = 0;
    int goal = 0;
  };

  GuidePlayer(Client& game, Schedule schedule, const std::string& start = test_start_time);

  /// Plays until the guide is done or `play_seconds` of play have passed; gives whether the guide is done. A
  /// task that no step of the player's moves on within `most_seconds_per_task`, besides the time spent
  /// raising the hero to a level that the task names, ends the play with a failure.
  bool play(int64_t play_seconds, int64_t most_seconds_per_task);

  /// The seconds of play at which each milestone came, in the order they came.
  const std::vector<std::pair<std::string, int64_t>>& times() const { return times_; }
  std::optional<int64_t> time_of(const std::string& milestone) const;
  /// The times as lines of "name value".
  std::string report() const;

  /// The seconds of play, online and offline, since the first map was entered.
  int64_t played() const { return played_; }

 private:
  using Action = void (GuidePlayer::*)(const std::smatch&);
  struct Step {
    std::regex pattern;
    Action action;
  };
  static const std::vector<Step>& steps();

  // The driver.
  Answer send(const std::string& command);
  Texts texts(const std::string& path) { return send("texts " + path).texts; }
  bool shows(const std::string& path) { return game_.sees(path); }

  // Getting about.
  void go_home();
  Task task();
  /// Opens the task's box and confirms it; gives the task's text, and whether the claim went through.
  std::pair<std::string, bool> claim();
  /// Fights on the battle screen for that many seconds, watching the milestones.
  void fight(int seconds);
  /// The name of the map fought on, with the wave's count; empty off the battle screen.
  std::string battle_map();
  /// Enters a map from the world map; gives whether the battle began.
  bool try_map(const std::string& map);
  /// Enters a map and fights there from now on, if it takes the hero.
  void enter_map(const std::string& map);
  /// Enters again the last map that will still take the hero.
  void return_to_battle();
  int level();
  /// Fights until the hero has reached the level.
  void level_up_to(int wanted);
  /// Puts the game away, stays away, and starts it again.
  void restart();
  void note(const std::string& milestone);
  /// Notes the level milestones that a level shown has reached.
  void level_up_noted(int level);
  /// Taps the cells of a list one after another, closing the detail each opens, until a detail shows the
  /// item; gives whether one did, with its detail left open.
  bool open_cell(const std::string& list, const std::string& detail, const std::string& item);
  bool open_in_bag(int page, const std::string& item);
  /// Opens a page of the collection book, with no entry's detail over it.
  void open_collection(const std::string& page);
  /// Claims every finished daily task of the pass.
  void claim_pass_tasks();

  // What the tasks ask, keyed by their text in `steps()`.
  void go_to_map(const std::smatch& match);
  void go_to_map_after_level(const std::smatch& match);
  void fight_on_map(const std::smatch& match);
  void fight_on_map_after_level(const std::smatch& match);
  void reach_level(const std::smatch& match);
  void fight_on(const std::smatch& match);
  void wear(const std::smatch& match);
  void use_material(const std::smatch& match);
  void equip_skill(const std::smatch& match);
  void use_and_equip_skill(const std::smatch& match);
  void allot_skill(const std::smatch& match);
  void upgrade_skill(const std::smatch& match);
  void sign_in(const std::smatch& match);
  void sell_all(const std::smatch& match);
  void auto_sell(const std::smatch& match);
  void strengthen(const std::smatch& match);
  void enter_dungeon(const std::smatch& match);
  void buy(const std::smatch& match);
  void view_pass(const std::smatch& match);
  void claim_pass_reward(const std::smatch& match);
  void view_achievements(const std::smatch& match);
  void claim_achievement(const std::smatch& match);
  void activate_artifact(const std::smatch& match);
  void open_small_world(const std::smatch& match);
  void collect(const std::smatch& match);
  void collect_set(const std::smatch& match);
  void sow(const std::smatch& match);
  void break_down(const std::smatch& match);
  void make_in_furnace(const std::smatch& match);
  void tend_pet(const std::smatch& match);
  void brew(const std::smatch& match);

  Client& game_;
  const Schedule schedule_;
  /// When the current session began, and the day of the last sign-in.
  DateTime now_;
  DateTime signed_on_;
  std::string map_;
  /// The maps entered, the latest last.
  Texts maps_;
  int64_t played_ = 0;
  int64_t session_ = 0;
  /// The seconds spent raising the hero to a level that a task names.
  int64_t levelling_ = 0;
  std::vector<std::pair<std::string, int64_t>> times_;
  const bool trace_;
};

}  // namespace yunxu
