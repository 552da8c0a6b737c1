#pragma once

#include "frame/ui/panel_base.h"

namespace yunxu {

/// The leaderboard: the zone's power ranking, reloaded at every opening, in its stored order.
class offect_rank : public Panel_Base {
 public:
  void Initialize() override;
  void Show() override;
  void GetList();

 private:
  Node crt;
};

}  // namespace yunxu
