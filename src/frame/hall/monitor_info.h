#pragma once

#include "data/records/hero.h"
#include "frame/ui/base_mono.h"
#include "frame/widgets/halo_ring.h"
#include "frame/widgets/hero_figure.h"

namespace yunxu {

/// The status bar of the main screen: the hero's name, level and experience, the three main currencies, the
/// portrait with the halos of the destiny platform, and the button of the current guide task. It also keeps
/// the hero in the middle of the screen, the figure of the class in the same halos.
class monitor_info : public Base_Mono {
 public:
  /// Makes the portrait of the class being played.
  void Instance_Skin();
  /// Draws a halo for each slot of the destiny platform.
  void Show_Info_life();
  /// Opens the current guide task in a box whose confirmation claims it.
  void Show_GreenhandGuide();
  void base_info_Task();

 protected:
  void on_create() override;
  void on_frame() override;

 private:
  void Claim_Rewards(int taskid);

  Slider role_exp;
  Text show_exp;
  Text show_name;
  Text show_moeny;
  Text show_point;
  Text show_diamond;
  /// The portrait, whose first child is its halo ring.
  HeroFigure pos_health;
  HaloRing show_tianming_Platform;
  HeroFigure hero_figure;
  HaloRing hero_halos;
  Text show_task;
};

}  // namespace yunxu
