/*
 * Connects notifications to the data layer's proxies. Each mediator fills a table from
 * notification name to handler in its constructor, reports the names in it as its interests, and
 * looks up the handler when a notification arrives. The handlers unpack the data and call the
 * proxy, which has to be registered before its mediator is made. Closing the layer leaves the
 * character and tells whether everything was saved.
 */
#include "data/proxies/mediators.h"

#include "data/proxies/mysql_proxy.h"
#include "data/proxies/user_instace_proxy.h"
#include "frame/hub/game_omphalos.h"
#include "frame/mvc/app_facade.h"
#include "frame/mvc/notify.h"

namespace yunxu {
namespace {

// The result is null when the name belongs to a proxy of another type, so code that may run before
// registration has to test it.
template <class ProxyType>
std::shared_ptr<ProxyType> registered_proxy() {
  return std::dynamic_pointer_cast<ProxyType>(AppFacade::I().RetrieveProxy(ProxyType::NAME));
}

/// A mediator that hands each of its notifications to a handler.
class RoutingMediator : public VeloraMVC::Mediator {
 public:
  using Mediator::Mediator;

  Texts ListNotificationInterests() const override {
    // The interests are read from the routes themselves, so the two can't drift apart, but a route
    // added after the facade has asked for them is not announced.
    return ArrayHelper::Select(routes_, [](const auto& route) { return std::string(route.first); });
  }
  void HandleNotification(std::string_view name, const std::any& data) override {
    // A name without a route is ignored.
    if (const auto* handler = routes_.find(name)) (*handler)(data);
  }

 protected:
  void route(std::string_view name, std::function<void()> handler) {
    // Whatever data comes along is dropped, so a sender may attach some without harm.
    routes_.add(name, [handler](const std::any&) { handler(); });
  }
  template <class Data>
  void route(std::string_view name, std::function<void(const Data&)> handler) {
    routes_.add(name, [name, handler](const std::any& data) {
      // The cast needs exactly the type Data and converts nothing: a string literal sent to a
      // std::string route arrives as const char* and gives null. That is a mistake in the program,
      // so it throws logic_error and not OperationFailed.
      const Data* value = std::any_cast<Data>(&data);
      if (!value) throw std::logic_error(fmt::format("{} was sent with the wrong data", name));
      handler(*value);
    });
  }

 private:
  OrderedMap<std::string_view, std::function<void(const std::any&)>> routes_;
};

class MySql_Mediator : public RoutingMediator {
 public:
  MySql_Mediator() : RoutingMediator("MySql_Mediator") {
    // The handler keeps its own shared pointer to the proxy, taken once, when the mediator is
    // made.
    route(NotiList::Read_Instace, [MySql = registered_proxy<MySql_Proxy>()] { MySql->Read_Instace(); });
  }
};

class User_Instace_Mediator : public RoutingMediator {
 public:
  User_Instace_Mediator() : RoutingMediator("DSFSDFSDFSDF1") {
    using namespace NotiList;
    const auto user = registered_proxy<User_Instace_Proxy>();
    const auto log_line = [user](const std::string& line) { user->loglist(line); };
    const auto account_login = [user](const Texts& pair) { user->IPhone_Login(pair.at(0), pair.at(1)); };
    // A zone's rows mean nothing before a character of that zone is loaded.
    const auto in_zone = [user](auto operation) {
      // The check runs at each call and not while routing, when no character is loaded yet. The
      // wrapper takes whatever data the route passes, or none: an int of 12 sent as
      // Refresh_Trial_Tower ends in user->Refresh_Trial_Tower(12).
      return [user, operation](auto&&... data) {
        if (!SumSave::player_loaded) throw OperationFailed("no character is loaded");
        std::invoke(operation, *user, data...);
      };
    };
    using Proxy = User_Instace_Proxy;

    route(User_Login, [user] {
      // The hub is activated only after the character has loaded; if the login throws, the
      // activation is not reached.
      user->User_Login();
      Game_Omphalos::i->activation();
    });
    // The data is a pointer, so the batch removes saved entries from the sender's own queue. The
    // queue has to live until the handler returns.
    route<WriteQueue*>(Execute_Write, [user](WriteQueue* queue) { user->Execute_Write(*queue); });
    route<user_base_setting_vo*>(Refresh_User_Setting,
                                 [](user_base_setting_vo* settings) { settings->MysqlData(); });
    route(Refresh_Max_Hero_Attribute, [user] { user->Refresh_Max_Hero_Attribute(); });
    route<std::string>(Delete, log_line);
    route<std::string>(loglist, log_line);
    route(Read_User_Ranks, in_zone(&Proxy::Read_User_Rank));
    route<Texts>(Read_Crate_Uid, [user](const Texts& pair) { user->Tap_Login(pair.at(0), pair.at(1)); });
    route<Texts>(Read_Crate_IPhone_Uid, account_login);
    route(Read_Message_Window, [user] { user->Read_user_messageWindow(); });
    route<std::string>(Read_Huser_MessageWindow, in_zone(&Proxy::Refres_huser_messageWindow));
    route(Read_Mail, [user] { user->Read_Mail(); });
    route<Texts>(Read_Crate_IPhone_logoff, account_login);
    route(Read_Crate_world_boss_Login, in_zone(&Proxy::world_boss_Login));
    // The sender reads `counted` from its own object afterwards, hence the pointer. The small
    // lambda turns it into the reference that the proxy's method takes.
    route<WorldBossHit*>(Read_Crate_world_boss_update,
                         in_zone([](Proxy& proxy, WorldBossHit* hit) { proxy.world_boss_update(*hit); }));
    route(Read_Crate_RecordAndClearWorldBoss, in_zone(&Proxy::RecordAndClearWorldBoss));
    route(Read_Trial_Tower, in_zone(&Proxy::Read_Trial_Tower));
    route<int>(Refresh_Trial_Tower, in_zone(&Proxy::Refresh_Trial_Tower));
    route(Refresh_Rank, in_zone(&Proxy::Refresh_Rank));
  }
};

/// A pair that has a name and no work.
void register_idle_pair(const std::string& subject) {
  // The plain base classes are enough here: the names can be looked up, and without routes the
  // mediator has no interests.
  AppFacade::I().RegisterProxy(std::make_shared<Base_Proxy>(subject + "_Proxy"));
  AppFacade::I().RegisterMediator(std::make_shared<RoutingMediator>(subject + "_Mediator"));
}

template <class ProxyType, class MediatorType>
void register_pair() {
  // The proxy first: the mediator fetches it when it is made.
  AppFacade::I().RegisterProxy(std::make_shared<ProxyType>());
  AppFacade::I().RegisterMediator(std::make_shared<MediatorType>());
}

}  // namespace

void register_data_layer() {
  // This proxy belongs to the last pair, so finding it means an earlier call got that far, and a
  // repeated call changes nothing.
  if (registered_proxy<User_Instace_Proxy>()) return;
  register_idle_pair("User");
  register_idle_pair("Hero");
  register_pair<MySql_Proxy, MySql_Mediator>();
  register_idle_pair("Bag");
  register_idle_pair("Skill");
  register_pair<User_Instace_Proxy, User_Instace_Mediator>();
}

// Gives true only when no change is left unsaved. Leaving the character can succeed while refused
// statements stay in the queue, so the queue is looked at as well.
bool close_data_layer() {
  try {
    // Without the proxy there is no character to leave, and the queue alone decides.
    if (const auto user = registered_proxy<User_Instace_Proxy>()) user->leave_character();
  } catch (const OperationFailed&) {
    return false;
  }
  return SumSave::wirtes.entries.empty();
}

}  // namespace yunxu
