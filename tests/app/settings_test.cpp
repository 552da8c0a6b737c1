/*
 * Checks how settings are read, first by calling the parser in this process and then by running
 * the built program through a shell with bad input and comparing its exit status and output.
 */
#include "app/settings_file.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::HasSubstr;
using testing::Not;

// The file's port 1 gives way to 3307. The password keeps everything after the first equals sign,
// so "a=b #c" survives whole, and the database name, set nowhere here, falls back to onlinestore.
TEST(Settings, EnvironmentOverridesTheFile) {
  setenv("YUNXU_DB_PORT", "3307", 1);
  const auto database =
      read_settings("# note\ndb_host = h\ndb_port = 1\ndb_password = a=b #c\n", "f").deployment.database;
  // The variable belongs to the whole process, so leaving it set would reach later tests and the
  // programs they start.
  unsetenv("YUNXU_DB_PORT");
  EXPECT_EQ(fmt::format("{} {} {} {}", database.host, database.port, database.password, database.database),
            "h 3307 a=b #c onlinestore");
}

TEST(Program, SaysWhatIsWrongAndFails) {
  const std::string yunxu = shell_quoted(program("yunxu"));
  // The line goes inside single quotes, so it must not contain one itself.
  const auto with_settings = [&](const std::string& line) {
    return fmt::format("echo '{}' | {} --settings /dev/stdin", line, yunxu);
  };
  // Where "secret" appears, it stands in for a value that the message must not repeat. The folder
  // case makes settings.conf a directory, and keeps the program's status in s because rm would
  // replace it.
  const std::pair<std::string, const char*> cases[] = {
      {with_settings("db_pasword = secret"), "unknown key db_pasword"},
      {with_settings("db_port = secret"), "db_port must be"},
      {with_settings("secret"), "line 1"},
      {"YUNXU_RENDERER=secret " + yunxu, "YUNXU_RENDERER must be"},
      {"YUNXU_DB_HOTS=secret YUNXU_PRESET=debug " + yunxu + " --where", "YUNXU_DB_HOTS names no setting"},
      {yunxu + " --settings /no/such/file", "cannot read"},
      {"d=$(mktemp -d); mkdir -p $d/yunxu/settings.conf; XDG_CONFIG_HOME=$d " + yunxu +
           " --where; s=$?; rm -r $d; exit $s",
       "cannot read"},
      {"env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + shell_quoted(source_folder() + "/run"),
       "no display"},
      {"env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=/nowhere:7 " + yunxu + " --settings /dev/null",
       "cannot open a window on the display /nowhere:7\n"},
  };
  for (const auto& [command, message] : cases) {
    const auto [status, output] = shell(command);
    EXPECT_NE(status, 0) << command;
    EXPECT_THAT(output, testing::AllOf(HasSubstr(message), Not(HasSubstr("secret"))));
    // One newline means that the complaint is a single line with nothing printed around it.
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
  }
  EXPECT_EQ(shell(yunxu + " --version").output, "yunxu 0.2025.02\n");
}

}  // namespace

}  // namespace yunxu
