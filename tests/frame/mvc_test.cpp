#include "frame/mvc/app_facade.h"
#include "frame/mvc/mono_singleton.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;

struct Listener : VeloraMVC::Mediator {
  Listener(std::string name, std::function<void(std::string_view)> hear)
      : Mediator(std::move(name)), hear(std::move(hear)) {}
  Texts ListNotificationInterests() const override { return {"outer", "inner"}; }
  void HandleNotification(std::string_view name, const std::any&) override { hear(name); }

  std::function<void(std::string_view)> hear;
};

TEST(Notifications, ArriveDepthFirstInOrderOfRegistration) {
  auto& facade = AppFacade::I();
  Texts heard;
  const auto late =
      std::make_shared<Listener>("b", [&](auto name) { heard.push_back(fmt::format("b {}", name)); });
  facade.RegisterMediator(std::make_shared<Listener>("a", [&](auto name) {
    heard.push_back(fmt::format("a {}", name));
    if (name != "outer") return;
    facade.RegisterMediator(late);
    facade.SendNotification("inner");
  }));
  facade.SendNotification("nobody's");
  facade.SendNotification("outer");
  EXPECT_THAT(heard, ElementsAre("a outer", "a inner", "b inner", "b outer"));

  facade.RemoveMediator("a");
  facade.RemoveMediator("b");
  facade.SendNotification("outer");
  EXPECT_EQ(heard.size(), 4u);
  EXPECT_FALSE(facade.RetrieveMediator("a"));
}

struct Shared : MonoSingleton<Shared> {
  void Initialize() override { ++initialised; }
  int initialised = 0;
};

TEST_F(SceneTest, SharedComponentIsMadeOnce) {
  EXPECT_EQ(&Shared::I(), &Shared::Instance());
  EXPECT_EQ(Shared::I().initialised, 1);
  EXPECT_EQ(Shared::I().node(), Node::named("Singleton of Shared"));
  EXPECT_EQ(AppFacade::I().RetrieveMediator("DSFSDFSDFSDF1")->ListNotificationInterests().size(), 19u);
}

}  // namespace

}  // namespace yunxu
