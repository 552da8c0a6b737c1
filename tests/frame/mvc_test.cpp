/*
 * Checks how notifications travel from the facade to registered mediators, how proxies and
 * mediators are replaced by name, and that singletons are set up once. The facade and the
 * notification center are shared by the whole process, so whatever a test registers stays for
 * later tests unless it is removed.
 */
#include "frame/mvc/app_facade.h"
#include "frame/mvc/mono_singleton.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;

// Passes each notification's name to a function given by the test, so one type can play different
// mediators.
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
    // Without this return, hearing "inner" would register and send again without end.
    if (name != "outer") return;
    // Registered while "outer" is still being delivered. b hears the nested "inner" first, and the
    // delivery in progress then still reaches it with "outer".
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

/// Counts what it hears, and keeps the proxy "p" as it was when the counter was made.
struct Counter : VeloraMVC::Mediator {
  // The proxy is looked up once, here. A later registration under "p" does not change what this
  // counter holds.
  explicit Counter(std::string name) : Mediator(std::move(name)), proxy(AppFacade::I().RetrieveProxy("p")) {}
  Texts ListNotificationInterests() const override { return {"ping"}; }
  void HandleNotification(std::string_view, const std::any&) override { ++heard; }

  std::shared_ptr<VeloraMVC::IProxy> proxy;
  int heard = 0;
};

struct Lone : Singleton<Lone> {
  void Initialize() override { ++made; }
  static inline int made = 0;
};

TEST(Notifications, RegistriesReplaceByNameButSubscriptionsCountEveryRegistration) {
  auto& facade = AppFacade::I();
  EXPECT_FALSE(facade.RetrieveProxy("p"));
  const auto first = std::make_shared<VeloraMVC::Proxy>("p");
  facade.RegisterProxy(first);
  const auto twice = std::make_shared<Counter>("counter");
  facade.RegisterMediator(twice);
  // The name still leads to one mediator, but it is now subscribed twice and hears each ping
  // twice.
  facade.RegisterMediator(twice);
  facade.RegisterProxy(std::make_shared<VeloraMVC::Proxy>("p"));
  const auto replacing = std::make_shared<Counter>("counter");
  facade.RegisterMediator(replacing);

  EXPECT_NE(facade.RetrieveProxy("p"), first);
  EXPECT_EQ(twice->proxy, first);
  EXPECT_EQ(facade.RetrieveMediator("counter"), replacing);
  facade.SendNotification("ping");
  EXPECT_EQ(twice->heard, 2);
  EXPECT_EQ(replacing->heard, 1);

  // Each removal takes one subscription away; the mediator that a name no longer leads to stays subscribed.
  VeloraMVC::NotificationCenter::I().RemoveObserver("ping", twice);
  facade.SendNotification("ping");
  EXPECT_EQ(twice->heard, 3);
  // The name "counter" now leads to the replacing mediator, so this one can only be unsubscribed
  // through the center.
  VeloraMVC::NotificationCenter::I().RemoveObserver(twice);
  facade.RemoveMediator("counter");
  facade.SendNotification("ping");
  // Nobody hears the last ping: the counts stay at 3 and 2.
  EXPECT_EQ(twice->heard + replacing->heard, 5);

  EXPECT_EQ(&Lone::I(), &Lone::Instance());
  EXPECT_EQ(Lone::made, 1);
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
