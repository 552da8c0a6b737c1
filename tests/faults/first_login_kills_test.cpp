// New devices killed with SIGKILL while they start, log in and make their characters: the next start on each
// must load, and each character must have each of its rows once.
#include <chrono>
#include <random>

#include "support/client.h"

namespace yunxu {
namespace {

/// New devices, each killed while it starts, logs in and makes its character.
class FirstLoginKills : public PlayTest {};

TEST_F(FirstLoginKills, ACharacterCutShortWhileItIsMadeStillLoadsAndHasEachRowOnce) {
  constexpr int devices = 6;
  constexpr int most_microseconds = 400'000;
  std::mt19937_64 draw(1);
  for (int i = 0; i < devices; ++i) {
    Client device{db};
    device.start();
    // The kill falls from the first tap of the login to a little after the first batch.
    device.send("wait 0");
    device.kill_after(std::chrono::microseconds(std::uniform_int_distribution(0, most_microseconds)(draw)));
    try {
      device.send("login");
      device.send("confirm");
      device.send("wait 6");
    } catch (const std::runtime_error&) {
      if (!device.killed()) throw;
    }
    device.kill();
    device.enter();
    EXPECT_TRUE(device.sees("panel_main"));
    device.send("wait 6");
    device.quit();
  }
  for (const char* table : {"mo_user_base", "mo_user", "mo_user_hero", "mo_user_value", "user_login"}) {
    EXPECT_EQ(db.sql(fmt::format("SELECT uid FROM {} GROUP BY uid HAVING COUNT(*) > 1", table)), "") << table;
  }
}

}  // namespace
}  // namespace yunxu
