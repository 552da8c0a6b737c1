#pragma once

#include <deque>

#include "platform/store/store_sdk.h"

namespace yunxu {

/// Stands in for a real store: it signs in a random account kept on this device and lets everybody play.
class StandInStore : public StoreSdk {
 public:
  static constexpr int unrestricted = 500;
  static StandInStore& get();

  void initialize(const Options&, std::optional<ComplianceOptions>) override {}
  void on_compliance(std::function<void(int, const std::string&)> callback) override {
    compliance_ = std::move(callback);
  }
  void login(const Texts& scopes, std::function<void(const LoginAnswer&)> answer) override;
  void current_account(std::function<void(const std::optional<Account>&)> answer) override;
  void start_compliance(const std::string& user_id) override;

  /// Answers given, oldest first, before the usual ones.
  std::deque<LoginAnswer> scripted_logins;
  std::deque<int> scripted_compliance;

 private:
  std::function<void(int, const std::string&)> compliance_;
  std::optional<Account> signed_in_;
};

}  // namespace yunxu
