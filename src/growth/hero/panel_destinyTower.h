#pragma once

#include "frame/ui/panel_base.h"
#include "frame/widgets/halo_ring.h"
#include "frame/widgets/hero_figure.h"

namespace yunxu {

/// The destiny platform: the hero's five destiny elements, re-rolled all together for 魔丸.
class panel_destinyTower : public Panel_Base {
 public:
  void Initialize() override;
  void Show() override;

  void RefreshDisplay();
  void UpButtonOnClick();

  static constexpr int need = 20;

 private:
  Node tianming_image;
  Text tianming_Title;
  /// The platform as the hero wears it.
  HaloRing ring;
  HeroFigure figure;
};

}  // namespace yunxu
