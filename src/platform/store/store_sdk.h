#pragma once

#include <functional>
#include <variant>

#include "platform/core/text.h"

namespace yunxu {

/// A game store's login with its real-name and anti-addiction check. Every answer arrives on a later frame,
/// when the asker may be gone: a component wraps its callbacks in `while_alive`.
class StoreSdk {
 public:
  struct Options {
    std::string client_id;
    std::string client_token;
    std::string region;
    std::string language;
    bool logging = false;
  };
  struct ComplianceOptions {
    bool show_switch_account = false;
    bool use_age_range = false;
  };
  struct Account {
    std::string open_id;
    std::string union_id;
    std::string name;
  };
  struct Failure {
    bool cancelled = false;
    /// Present when the error is the store's own.
    std::optional<int> code;
    std::string message;
  };
  using LoginAnswer = std::variant<Account, Failure>;

  /// The store that this build talks to.
  static StoreSdk& get();

  virtual ~StoreSdk() = default;
  virtual void initialize(const Options& options, std::optional<ComplianceOptions> compliance = {}) = 0;
  virtual void on_compliance(std::function<void(int code, const std::string& message)> callback) = 0;
  virtual void login(const Texts& scopes, std::function<void(const LoginAnswer&)> answer) = 0;
  virtual void current_account(std::function<void(const std::optional<Account>&)> answer) = 0;
  virtual void start_compliance(const std::string& user_id) = 0;
};

}  // namespace yunxu
