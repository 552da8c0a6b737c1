#pragma once

#include "app/game.h"
#include "platform/core/date_time.h"
#include "platform/probe/probe.h"
#include "platform/storage/json.h"

namespace yunxu {

/// The root of the project that this program was built from.
std::string source_folder();

/// Plays the real game off screen on a stepped clock, one command at a time.
class Driver {
 public:
  struct Options {
    /// The folder of a started private database.
    std::string db;
    /// The device: its preferences and identity.
    std::string home;
    std::optional<std::uint64_t> seed;
    /// The time at the start; by default the device's.
    std::optional<DateTime> now;
    /// False leaves the scene with nothing but its hub, boxes and toasts.
    bool opens_login = true;
    /// False plays in a real window: drawn when a command taps or looks, and in every frame once the game
    /// runs in real time.
    bool headless = true;
  };

  explicit Driver(const Options& options);
  ~Driver();

  /// Runs a command. The answer has `ok`, `error` when not ok, `toasts`, `log`, and what the command reports.
  Json answer(const std::string& line);
  bool has_quit() const { return !game_; }
  Engine& engine() { return game_->engine(); }
  Game& game() { return *game_; }
  Probe& probe() { return *probe_; }
  /// Closes boxes and windows until the main screen shows.
  void go_home();

 private:
  /// Throws when the command fails.
  Json::Object run(const std::string& line);
  Node node_at(const std::string& path);
  void wait(double seconds);
  void wake_screen();
  Json::Array confirm();

  // navigation.cpp
  void login();
  void open(const std::string& name);

  std::optional<Game> game_;
  std::optional<Probe> probe_;
  Json::Array toasts_;
  Json::Array log_;
};

}  // namespace yunxu
