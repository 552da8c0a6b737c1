#pragma once

#include <functional>
#include <string>

namespace yunxu {

/// Secrets in the desktop's keyring. Where there is none, as off screen, a secret is remembered in memory
/// until the program ends, and never written anywhere.
class Credentials {
 public:
  static void use_keyring(bool available);

  /// Remembers a secret; an empty one is forgotten.
  static void store(const std::string& name, const std::string& secret);
  /// Calls `on_found` on a later frame, if the keyring has the secret. The asker may be gone by then, so a
  /// component wraps its callback in `while_alive`.
  static void load(const std::string& name, std::function<void(const std::string&)> on_found);
};

}  // namespace yunxu
