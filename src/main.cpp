/*
 * Reads the arguments and settings, then runs the game until it ends. play fills the shared
 * deployment before it builds the Game and returns the exit code. main prints any standard
 * exception to stderr and returns 2 for a SettingsError, 1 for the others.
 */
#include <fmt/core.h>

#include "app/game.h"
#include "app/settings_file.h"

namespace {

using namespace yunxu;

constexpr const char* help = R"(云墟, an idle cultivation game.

Usage: yunxu [--settings FILE]

  --settings FILE   read this file instead of ~/.config/yunxu/settings.conf
  --where           print "private" or "shared": which kind of database the settings choose
  --help            show this text
  --version         show the client's version

settings.example.conf lists every setting. The environment overrides the file: YUNXU_DB_HOST sets db_host,
and so on. With neither db_host nor db_socket, the game uses the private database that ./run starts.
)";

constexpr int usage_error = 2;

int play(const Texts& arguments) {
  std::optional<std::string> file;
  bool only_where = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // These answer at once, so arguments after them go unchecked, while an unknown one before them
    // still fails.
    if (argument == "--help" || argument == "--version") {
      fmt::print("{}", argument == "--help" ? help : fmt::format("yunxu {}\n", client_version));
      return 0;
    }
    if (argument == "--where") {
      only_where = true;
    } else if (argument == "--settings" && i + 1 < arguments.size()) {
      // The condition above guarantees a following argument; a trailing --settings ends in the
      // error below.
      file = arguments[++i];
    } else {
      throw SettingsError(fmt::format("cannot use the argument {}; see --help", argument));
    }
  }

  const ProgramSettings settings = load_settings(file);
  deployment = settings.deployment;
  const bool is_private = deployment.database.host.empty() && deployment.database.socket.empty();
  // This answer needs no display, so it comes before that check.
  if (only_where) {
    fmt::print("{}\n", is_private ? "private" : "shared");
    return 0;
  }
  // is_private has to be worked out before this line, which fills the very field it tests.
  if (is_private) deployment.database.socket = data_folder() + "/db/socket";
  if (!Engine::has_display()) throw std::runtime_error("there is no display to open the game's window on");

  Game game({.data_folder = data_folder(), .renderer = settings.renderer});
  game.open_login();
  game.run();
  return game.close() ? 0 : 1;
}

}  // namespace

int main(int count, char** arguments) {
  try {
    return play(Texts(arguments + 1, arguments + count));
  } catch (const std::exception& error) {
    fmt::print(stderr, "yunxu: {}\n", error.what());
    return dynamic_cast<const SettingsError*>(&error) ? usage_error : 1;
  }
}
