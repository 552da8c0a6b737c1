#pragma once

#include "frame/ui/btn_item.h"
#include "frame/ui/panel_base.h"
#include "frame/widgets/halo_ring.h"
#include "frame/widgets/hero_figure.h"

namespace yunxu {

/// The role: the hero's figure and halo ring, the five element strengths, the running buffs and growth
/// bonuses, and the one rename.
class panel_Buff : public Panel_Base {
 public:
  void Initialize() override;
  void Show() override;

  void InitInformation();
  void Refresh_Five_element_attribute();
  void FilterNameInput(const std::string& text);
  void OnConfirmClick();

 protected:
  void on_frame() override { InitInformation(); }

 private:
  void Confirm(const std::string& name);

  InputField inputField;
  Node confirm;
  Text info;
  HeroFigure skin_state;
  HaloRing tianming_Platform;
  std::vector<Ref<btn_item>> btn_items;
};

}  // namespace yunxu
