#pragma once

#include <string>

namespace yunxu {

struct ShellResult {
  int status;
  /// Standard output and standard error together.
  std::string output;
};

ShellResult shell(const std::string& command);
std::string shell_quoted(const std::string& word);
/// The path of one of the build's programs.
std::string program(const std::string& name);

/// A folder that is removed with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace yunxu
