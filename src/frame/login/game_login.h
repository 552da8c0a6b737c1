#pragma once

#include "frame/mvc/singleton.h"
#include "platform/store/store_sdk.h"

namespace yunxu {

/// The store login and its real-name and anti-addiction check. Made on the first press of the store-login
/// button, it lives for the rest of the run. Every answer arrives on a later frame.
class GameLogin : public Singleton<GameLogin> {
 public:
  /// Code of the check: the player may play.
  static constexpr int unrestricted = 500;
  /// Code of the check: the player closed the real-name window; the check may start again.
  static constexpr int real_name_closed = 9002;
  /// The store's own code of a cancelled login.
  static constexpr int login_cancelled = 80002;

  void Login();
  void AntiAddiction();
  void Crate_Tap(const StoreSdk::Account& account);
  /// Makes the account of the last store login the hub's pending pair again; false when there is none.
  bool Crate_Tap();
  void callback(int code, const std::string& message);
  /// Whether the store login has been asked for in this run.
  static bool made() { return made_; }

 protected:
  void Initialize() override;

 private:
  void AntiAddictionInit();
  void answer(const StoreSdk::LoginAnswer& answer);

  StoreSdk::Options options;
  std::optional<StoreSdk::Account> account_;
  static inline bool made_ = false;
};

}  // namespace yunxu
