#pragma once

#include "platform/scene/engine.h"

namespace yunxu {

/// The running game: the engine with the main scene in it. Ending it saves what is pending.
class Game {
 public:
  explicit Game(Engine::Options options);
  ~Game();

  Engine& engine() { return engine_; }
  /// Shows the login screen.
  void open_login();
  /// Plays in real time until the player closes the window.
  void run();
  /// Puts the character away. False when the database could not take the last changes.
  bool close();

 private:
  Engine engine_;
  bool closed_ = false;
};

}  // namespace yunxu
