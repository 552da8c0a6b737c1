#pragma once

#include "frame/ui/panel_base.h"

namespace yunxu {

/// The weather window: the running weather, switched to a new one for 魔丸.
class panel_AstrologyPlatform : public Panel_Base {
 public:
  void Initialize() override;
  void Show() override;

  void Init();
  void SwitchWeather();

  static constexpr int need = 50;

 protected:
  void on_frame() override { Init(); }

 private:
  Image weatherImage;
  Text information, held;
};

}  // namespace yunxu
