#include <filesystem>
#include <fstream>

#include "platform/storage/credentials.h"
#include "platform/storage/preferences.h"
#include "platform/store/stand_in_store.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Device = SceneTest;

TEST_F(Device, StoreAnswersOnALaterFrameAsScriptedAndKeepsTheDevicesAccount) {
  StandInStore& store = StandInStore::get();
  Texts heard;
  const auto login = [&] {
    store.login({"public_profile"}, [&](const StoreSdk::LoginAnswer& answer) {
      const auto* account = std::get_if<StoreSdk::Account>(&answer);
      heard.push_back(account ? account->open_id : std::get<StoreSdk::Failure>(answer).message);
    });
  };
  store.on_compliance([&](int code, const std::string&) { heard.push_back(to_text(code)); });
  // Only one answer is scripted for two compliance requests; the second gets the store's usual
  // 500. Answers come in the order of the requests, whatever their kind.
  store.scripted_compliance = {9002};
  store.scripted_logins = {StoreSdk::Failure{.cancelled = true, .message = "取消"}};

  login();
  store.start_compliance("someone");
  store.start_compliance("someone");
  EXPECT_THAT(heard, IsEmpty());
  step();
  EXPECT_THAT(heard, ElementsAre("取消", "9002", "500"));

  heard.clear();
  login();
  step();
  login();
  store.current_account([&](const std::optional<StoreSdk::Account>& account) {
    heard.push_back(account ? account->open_id : "nobody");
  });
  step();
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].size(), 32u);
  EXPECT_THAT(heard, ElementsAre(heard[0], heard[0], heard[0]));
}

TEST_F(Device, DamagedPreferencesAreSetAsideEveryTime) {
  const std::string file = home.path() + "/preferences.json";
  // The first text is cut off, while the second is valid JSON but not an object; both count as
  // damaged. The second file set aside gets a suffix, so it does not overwrite the first.
  for (const char* damage : {"{\"选区\": ", "[2]"}) {
    std::ofstream(file) << damage;
    EXPECT_TRUE(Preferences::set("选区", 2));
  }
  EXPECT_EQ(Preferences::number("选区"), 2);
  EXPECT_THAT(news().log, ElementsAre(HasSubstr("damaged"), HasSubstr("damaged")));
  for (const char* aside : {".damaged", ".damaged-1"})
    EXPECT_TRUE(std::filesystem::exists(file + aside)) << aside;
}

TEST_F(Device, PasswordIsNotKeptWithoutAKeyring) {
  Credentials::store("密码", "hunter22");
  bool found = false;
  Credentials::load("密码", [&](const std::string&) { found = true; });
  // The answer comes through a callback, so frames are run to give it time to arrive.
  step(10);
  EXPECT_FALSE(found);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path())) {
    std::ifstream file(entry.path());
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(file), {}), Not(HasSubstr("hunter22")));
  }
}

}  // namespace

}  // namespace yunxu
