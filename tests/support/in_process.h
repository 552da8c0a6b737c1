// Fixtures that run the game inside the test, which can then reach both its screens and its insides.
#pragma once

#include <deque>

#include "driver/driver.h"
#include "support/client.h"

namespace yunxu {

/// The real scene, without a database or the login screen. Templates in tests/assets can be instantiated too.
class SceneTest : public testing::Test, public Player {
 public:
  Answer attempt(const std::string& command) override { return Answer(driver.answer(command)); }

 protected:
  explicit SceneTest(const std::string& database_folder = "");
  ~SceneTest() override;

  void step(int frames = 1);
  /// Instantiates a template under the main canvas.
  Node make(const std::string& path);
  /// The toasts shown and the errors logged since the last command.
  Answer news() { return attempt("wait 0"); }

  TempFolder home;
  Driver driver;
};

struct WithDatabase {
  TestDatabase db;
};

/// The scene's frame (hub, boxes, toasts) on a real server with the shipped content, without the login
/// screen.
class DataTest : public WithDatabase, public SceneTest {
 protected:
  DataTest() : SceneTest(db.folder()) {}

  /// Loads the configuration and a character, as the login screen has it done. False when that ended early.
  bool load(const std::string& uid = "hero", int zone = 1);
  /// Sends a write batch, and says whether it went through.
  bool save();
};

/// While it lives, the game's draws give these values in order; each must lie in the range asked for.
class ScriptedDraws {
 public:
  ScriptedDraws(std::initializer_list<int64_t> values);
  explicit ScriptedDraws(const std::vector<int64_t>& values);
  /// Fails the test when values are left over.
  ~ScriptedDraws();

 private:
  std::deque<int64_t> values_;
};

}  // namespace yunxu
