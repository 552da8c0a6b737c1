/*
 * Gives each test its own database server, on a copy of a prepared data folder inside a temporary
 * folder. Starting, stopping and SQL go through the localdb tool, whereas signals go straight to
 * the process named in the folder's pid file.
 */
#include "support/test_database.h"

#include <unistd.h>
#include <csignal>
#include <fstream>

#include "driver/driver.h"
#include "platform/core/log.h"

namespace yunxu {

TestDatabase::TestDatabase() {
  shell(fmt::format("cp -a {} {}", shell_quoted(program("../share/test_database")),
                    shell_quoted(folder() + "/data")));
  start();
}

TestDatabase::~TestDatabase() {
  // Nothing in it is kept, so it needs no orderly shutdown.
  signal(SIGKILL);
}

std::string TestDatabase::localdb(const std::string& verb, const std::string& input) const {
  // The process id keeps two processes that use the same folder from overwriting each other's
  // input.
  const std::string input_file = fmt::format("{}/input-{}", folder(), getpid());
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // shell reads it.
  std::ofstream(input_file) << input;
  auto [status, output] = shell(fmt::format("YUNXU_DB_OWNER={} {} {} {} <{}", getpid(),
                                            shell_quoted(source_folder() + "/tools/localdb"), verb,
                                            shell_quoted(folder()), shell_quoted(input_file)));
  if (status != 0) throw std::runtime_error(output);
  if (output.ends_with('\n')) output.pop_back();
  return output;
}

std::string TestDatabase::sql(const std::string& statements) const { return localdb("sql", statements); }
void TestDatabase::start() const { localdb("start"); }
void TestDatabase::stop() const { localdb("stop"); }

void TestDatabase::signal(int number) const {
  int pid = 0;
  // Only SIGKILL goes on to wait for the process to vanish and remove its pid file, which a killed
  // server cannot do itself.
  if (!(std::ifstream(folder() + "/pid") >> pid) || kill(pid, number) != 0 || number != SIGKILL) return;
  while (access(fmt::format("/proc/{}/exe", pid).c_str(), F_OK) == 0) usleep(2000);
  unlink((folder() + "/pid").c_str());
}

}  // namespace yunxu
