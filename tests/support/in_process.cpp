/*
 * Builds the driver inside the test process, with a fixed seed and start time and no login screen.
 * Because the game's state is then partly static, the fixtures and ScriptedDraws undo at their end
 * what the next test would inherit. DataTest sets the user and zone itself and sends the
 * notifications that load and save.
 */
#include "support/in_process.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/mvc/notify.h"
#include "platform/core/random.h"
#include "platform/scene/resources.h"

namespace yunxu {
namespace {

Driver::Options options_for(const std::string& database_folder, const std::string& home) {
  Resources::add_asset_folder(source_folder() + "/tests/assets");
  return {.db = database_folder,
          .home = home,
          .seed = 1,
          .now = parse<DateTime>(test_start_time),
          .opens_login = false};
}

}  // namespace

SceneTest::SceneTest(const std::string& database_folder)
    : driver(options_for(database_folder, home.path())) {}

// The write queue is static and outlives the fixture, so unsent entries would reach the next test.
SceneTest::~SceneTest() { SumSave::wirtes.entries.clear(); }

void SceneTest::step(int frames) {
  while (frames-- > 0) driver.engine().step();
}

Node SceneTest::make(const std::string& path) { return Prefab(path).instantiate(Node::tagged("MainCanvas")); }

bool DataTest::load(const std::string& uid, int zone) {
  SumSave::uid = uid;
  SumSave::par = zone;
  // The user's data is asked for only if the first notification succeeded; uid and zone are set
  // before both.
  return notify(NotiList::Read_Instace) && notify(NotiList::User_Login);
}

bool DataTest::save() { return notify(NotiList::Execute_Write, &SumSave::wirtes); }

ScriptedDraws::ScriptedDraws(std::initializer_list<int64_t> values)
    : ScriptedDraws(std::vector<int64_t>(values)) {}

ScriptedDraws::ScriptedDraws(const std::vector<int64_t>& values) : values_(values.begin(), values.end()) {
  Random::replace([this](int64_t low, int64_t high) {
    if (values_.empty()) throw std::logic_error(fmt::format("an unscripted draw from [{}, {})", low, high));
    const int64_t value = values_.front();
    values_.pop_front();
    // The range excludes its upper end: [0, 10) takes 0 to 9. The separate test for low lets an
    // empty range such as [5, 5) take 5.
    EXPECT_TRUE(value == low || (value > low && value < high))
        << value << " is not in [" << low << ", " << high << ")";
    return value;
  });
}

ScriptedDraws::~ScriptedDraws() {
  // The installed function points to this object, so it has to go before values_ does.
  Random::replace({});
  EXPECT_THAT(values_, testing::IsEmpty()) << "scripted draws were left over";
}

}  // namespace yunxu
