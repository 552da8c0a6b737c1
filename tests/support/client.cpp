/*
 * Runs the driver program as a child process and talks to it over two pipes, one line of JSON for
 * each command line. start() forks and connects it, attempt() exchanges one command, and quit() or
 * kill() ends it through reap(), which sets pid_ back to 0. A pid_ of 0 therefore means that no
 * game runs.
 */
#include "support/client.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace yunxu {

void Client::start(const std::string& now, int seed) {
  if (pid_ != 0) quit();
  killed_ = false;
  // Writing to a game that has died would otherwise kill the test; now attempt() meets the end of
  // the answers and throws.
  std::signal(SIGPIPE, SIG_IGN);
  const std::string drive = program("yunxu_drive");
  const std::string seed_text = to_text(seed);
  int to_game[2], from_game[2];
  // O_CLOEXEC keeps the raw pipe ends out of the started program; the dup2 copies on standard
  // input and output stay open.
  if (pipe2(to_game, O_CLOEXEC) != 0 || pipe2(from_game, O_CLOEXEC) != 0 || (pid_ = fork()) < 0)
    throw std::runtime_error("cannot start the driver");
  if (pid_ == 0) {
    dup2(to_game[0], STDIN_FILENO);
    dup2(from_game[1], STDOUT_FILENO);
    execl(drive.c_str(), drive.c_str(), "--db", database_.folder().c_str(), "--home", home().c_str(), "--now",
          now.c_str(), "--seed", seed_text.c_str(), nullptr);
    _exit(1);
  }
  close(to_game[0]);
  // While this process held the write end, a dead game would never show as EOF.
  close(from_game[1]);
  commands_ = fdopen(to_game[1], "w");
  answers_ = fdopen(from_game[0], "r");
}

std::vector<Answer::Box> Client::enter(const std::string& now, int seed) {
  start(now, seed);
  send("login");
  return send("confirm").boxes;
}

Answer Client::attempt(const std::string& command) {
  if (pid_ <= 0) throw std::runtime_error("the game is not running");
  std::fprintf(commands_, "%s\n", command.c_str());
  std::fflush(commands_);
  std::string line;
  for (int byte; (byte = std::fgetc(answers_)) != '\n'; line += static_cast<char>(byte)) {
    if (byte == EOF) throw std::runtime_error("the game died at: " + command);
  }
  return Answer(Json::parse(line));
}

void Client::quit() {
  send("quit");
  // This is the raw wait status, so a non-zero exit code and a death by signal both count.
  if (reap() != 0) throw std::runtime_error("the game did not end cleanly");
}

void Client::kill() {
  if (killer_.joinable()) killer_.join();
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  reap();
}

void Client::kill_after(std::chrono::microseconds delay) {
  if (killer_.joinable()) killer_.join();
  // The process stays unreaped until the thread has ended, so its id cannot pass to another.
  killer_ = std::thread([this, pid = pid_, delay] {
    // The flag is set before the signal, so whoever sees a command fail from it already finds
    // killed() true.
    std::this_thread::sleep_for(delay);
    killed_ = true;
    ::kill(pid, SIGKILL);
  });
}

int Client::reap() {
  std::fclose(commands_);
  std::fclose(answers_);
  int status = 0;
  waitpid(std::exchange(pid_, 0), &status, 0);
  return status;
}

void PlayTest::enter_with(const std::string& statements, const std::string& now) {
  game.enter(now);
  // The game must have ended before the SQL runs, so that it neither overwrites the rows nor keeps
  // old values in memory.
  game.quit();
  db.sql(statements);
  game.enter(now);
}

void let_save(Client& game) { game.send("wait 6"); }

int saved_count(TestDatabase& db, const std::string& material) {
  for (const std::string& entry : split(db.sql("SELECT material_value FROM mo_user_value"), ',')) {
    // Entries look like "灵谷 2", separated by commas; an empty one has no second part and is
    // skipped.
    const Texts pair = split(entry, ' ');
    if (pair.size() == 2 && pair[0] == material) return parse<int>(pair[1]);
  }
  return 0;
}

}  // namespace yunxu
