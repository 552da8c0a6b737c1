// A seeded random player: a rich character, and taps and inputs anywhere on what the screen shows. Now and
// then it opens a window of the whole game's table, so that every one of them is reached in every run. After
// every step no error may have been logged, no amount or material may be below zero, and no item may stand
// twice; at the end every window must have been reached, and the character must save and load again as it
// was.
//
// The short run is part of ./check. The long one, a hundred thousand steps, is left out of the tests;
// docs/testing.md says how to run it under the sanitizers.
// CHAOS_SEED and CHAOS_STEPS choose another run, and CHAOS_TRACE prints every step with its outcome. A fault
// is reported with the steps that led to it, which replay as driver commands.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "support/in_process.h"

namespace yunxu {

/// Ends the process, with the steps that led there, when one step takes longer than a bound.
class StepWatchdog {
 public:
  explicit StepWatchdog(int seconds_per_step);
  ~StepWatchdog();

  /// A step begins; `describe` is what is printed if it never ends.
  void begin(std::string describe);
  void end();

 private:
  void watch();

  const int seconds_per_step_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string current_;
  bool running_ = false;
  bool stopping_ = false;
  std::uint64_t generation_ = 0;
  std::thread thread_;
};

class RandomPlayer : public DataTest {
 protected:
  RandomPlayer();

  /// Plays that many random steps from a seed, checking the character after every one. Gives false, and
  /// records a failure with the last steps, at the first fault.
  bool play(std::uint64_t seed, int steps);
  /// Saves, loads the character again, and checks that the wallet and the materials came back as saved.
  void save_and_reload();

 private:
  /// One random command for what the screen shows now.
  std::string next_command();
  /// `open` for the next window of the whole game's table, which it goes through in a shuffled order again
  /// and again.
  std::string next_window();
  /// Notes the window that an `open` reached.
  void note_reached(const std::string& command);
  std::string random_value();
  /// Runs a driver command, or a step of the player's own.
  Answer run(const std::string& command);
  /// Empty while all is well; otherwise what is wrong.
  std::string check(const Answer& answer);

  std::mt19937_64 draw_;
  std::vector<std::string> history_;
  std::vector<std::size_t> windows_to_visit_;
  /// Steps that the last one brings with it, taken next.
  std::deque<std::string> follow_ups_;
  std::set<std::string_view> reached_;
};

}  // namespace yunxu
