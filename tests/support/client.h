#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "support/player.h"
#include "support/test_database.h"

namespace yunxu {

inline constexpr const char* test_start_time = "2030-01-01 12:00:00";

/// One device with the game on it, played in a process of its own, as a player would.
class Client : public Player {
 public:
  explicit Client(const TestDatabase& database) : database_(database) {}
  ~Client() override { kill(); }

  /// Starts the game at the login screen; one that is running is first closed in good order.
  void start(const std::string& now = test_start_time, int seed = 1);
  /// Starts, logs in, and confirms the boxes that greet the player.
  std::vector<Answer::Box> enter(const std::string& now = test_start_time, int seed = 1);
  void quit();
  /// Ends the process with SIGKILL.
  void kill();
  /// Ends the process with SIGKILL that long from now, whatever it is doing then. Commands sent after that
  /// throw; `kill()` then waits for the end.
  void kill_after(std::chrono::microseconds delay);
  /// Whether a `kill_after` has struck since the last start.
  bool killed() const { return killed_; }

  Answer attempt(const std::string& command) override;
  /// The folder of the device's preferences, where a settings.conf is read too.
  const std::string& home() const { return home_.path(); }

 private:
  /// Waits for the process to end, and gives its status.
  int reap();

  const TestDatabase& database_;
  TempFolder home_;
  int pid_ = 0;
  std::thread killer_;
  std::atomic<bool> killed_ = false;
  FILE* commands_ = nullptr;
  FILE* answers_ = nullptr;
};

/// Plays past the next write batch, so that what was played is on the server.
void let_save(Client& game);
/// How many of a material the saved material bag holds.
int saved_count(TestDatabase& db, const std::string& material);

/// A server, and one device that has not played yet.
class PlayTest : public testing::Test {
 protected:
  /// Makes the character, runs SQL on its saved rows, and enters the game again.
  void enter_with(const std::string& statements, const std::string& now = test_start_time);

  TestDatabase db;
  Client game{db};
};

}  // namespace yunxu
