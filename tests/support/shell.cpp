/*
 * Runs shell commands for the tests, finds programs beside the running one, and makes temporary
 * folders.
 */
#include "support/shell.h"

#include <sys/wait.h>
#include <filesystem>

#include "platform/core/text.h"

namespace yunxu {

ShellResult shell(const std::string& command) {
  // Placed in front, exec redirects errors for the whole command, even one of several parts.
  FILE* pipe = popen(("exec 2>&1; " + command).c_str(), "re");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string output;
  for (int byte; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// A quote inside closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string shell_quoted(const std::string& word) { return "'" + join(split(word, '\''), "'\\''") + "'"; }

std::string program(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "yunxu-XXXXXX") {
  // mkdtemp writes the final name over the X's in path_ itself.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace yunxu
