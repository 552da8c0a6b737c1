#pragma once

#include "frame/ui/btn_item.h"
#include "frame/ui/panel_base.h"

namespace yunxu {

class Pet_explore;
class hatching_progress;
class show_Plant;

/// The small world's window: its info, its rise in level, and the buttons of its views, which open over the
/// info on the world's ground.
class panel_smallWorld : public Panel_Base {
 public:
  void Initialize() override;
  void Show() override;
  /// With a view open, closes only the view.
  void Hide() override;
  /// Draws the info text.
  void Base_Show();

 protected:
  void on_attach() override;

 private:
  void Select_Btn(int button);
  void CloseHatching();
  void uplv();

  static inline const Texts btn_list{"升级", "农庄", "灵宠", "探险"};

  Node small_World_bg;
  Text base_info;
  Ref<Pet_explore> _explore;
  Ref<hatching_progress> hatching_progress_;
  Ref<show_Plant> show_plant;
  Button close_hatching;
};

}  // namespace yunxu
