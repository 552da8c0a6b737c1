#pragma once

#include <functional>
#include <string>

namespace yunxu {

/// Secrets in the desktop's keyring. Where there is none, a secret is simply not remembered.
class Credentials {
 public:
  static void use_keyring(bool available);
  /// Where there is no keyring, remembers secrets in memory until the program ends, never writing them
  /// anywhere; for tests of what a screen keeps.
  static void keep_in_memory();

  /// Remembers a secret; an empty one is forgotten.
  static void store(const std::string& name, const std::string& secret);
  /// Calls `on_found` on a later frame, if the keyring has the secret. The asker may be gone by then, so a
  /// component wraps its callback in `while_alive`.
  static void load(const std::string& name, std::function<void(const std::string&)> on_found);
};

}  // namespace yunxu
