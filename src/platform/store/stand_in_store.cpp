/*
 * Plays the store on the device itself and answers through Engine::post rather than within the
 * call. A login takes the oldest scripted answer, or else the account saved in Preferences, which
 * is created on first use; a successful one is what current_account reports from then on.
 */
#include "platform/store/stand_in_store.h"

#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secrets.h"

namespace yunxu {
namespace {

constexpr const char* account_key = "商店账号";

StoreSdk::LoginAnswer device_account() {
  std::string id = Preferences::text(account_key).value_or("");
  if (id.empty()) {
    id = new_guid();
    // An account that is not on the disk would own a character that nobody can find again.
    if (!Preferences::set(account_key, id)) return StoreSdk::Failure{.message = "无法在本机保存账号"};
  }
  // One id fills both id fields, and its first four digits end the name: an id that starts with
  // 3fa9 is called 道友3fa9.
  return StoreSdk::Account{id, id, "道友" + id.substr(0, 4)};
}

template <class T>
T take_front(std::deque<T>& answers) {
  T answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace

StoreSdk& StoreSdk::get() { return StandInStore::get(); }

StandInStore& StandInStore::get() {
  static StandInStore store;
  return store;
}

void StandInStore::login(const Texts&, std::function<void(const LoginAnswer&)> answer) {
  Engine::post([this, answer = std::move(answer)] {
    // The script is read when the posted call runs, so an answer queued shortly after login still
    // counts. A failure leaves an earlier sign-in in place.
    const LoginAnswer result = scripted_logins.empty() ? device_account() : take_front(scripted_logins);
    if (const auto* account = std::get_if<Account>(&result)) signed_in_ = *account;
    answer(result);
  });
}

void StandInStore::current_account(std::function<void(const std::optional<Account>&)> answer) {
  Engine::post([this, answer = std::move(answer)] { answer(signed_in_); });
}

void StandInStore::start_compliance(const std::string&) {
  Engine::post([this] {
    const int code = scripted_compliance.empty() ? unrestricted : take_front(scripted_compliance);
    if (compliance_) compliance_(code, "");
  });
}

}  // namespace yunxu
