#pragma once

#include <optional>
#include <string>

namespace yunxu {

/// Small values kept on this device, in a file only its owner can read. Every change is saved at once.
/// A damaged file is set aside and logged, and the values start afresh; where it cannot be set aside, reading
/// and saving throw.
class Preferences {
 public:
  /// Reads the preferences kept in a folder; the engine's job.
  static void open(const std::string& folder);

  static std::optional<std::string> text(const std::string& key);
  static std::optional<int> number(const std::string& key);
  /// False, and logged, when the change could not be saved.
  static bool set(const std::string& key, const std::string& value);
  static bool set(const std::string& key, int value) { return set(key, std::to_string(value)); }
};

}  // namespace yunxu
