#pragma once

#include "frame/mvc/facade.h"

namespace yunxu {

class AppFacade : public VeloraMVC::Facade {
 public:
  /// The application's facade. Throws if a plain Facade was asked for first.
  static AppFacade& I() { return dynamic_cast<AppFacade&>(claim<AppFacade>()); }

  /// Registers the game's proxies and mediators.
  void Startup();
};

}  // namespace yunxu
