#pragma once

#include "platform/core/text.h"
#include "support/shell.h"

namespace yunxu {

/// A real, private server with the shipped content and no players. It is started, and it stops with this
/// object.
class TestDatabase {
 public:
  TestDatabase();
  ~TestDatabase();

  const std::string& folder() const { return folder_.path(); }
  /// Runs SQL as the operator. Gives the rows, tab-separated, without the last line break. Throws on failure.
  std::string sql(const std::string& statements) const;

  void start() const;
  void stop() const;
  /// Sends the server a signal: SIGKILL to crash it, SIGSTOP and SIGCONT to freeze and thaw it.
  void signal(int number) const;

 private:
  std::string localdb(const std::string& verb, const std::string& input = "") const;

  TempFolder folder_;
};

}  // namespace yunxu
