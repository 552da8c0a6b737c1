#pragma once

#include "frame/hall/feature_windows.h"
#include "frame/ui/panel_base.h"

namespace yunxu {

/// The main screen: the hero's status, the broadcast banner, and the buttons of every feature and panel.
class panel_Mian : public Panel_Base {
 public:
  void Initialize() override;
  /// Shows the screen with no feature window open.
  void Show() override;
  /// Closes the open feature window; the screen itself stays.
  void Hide() override;

  /// Opens the feature window of that name.
  void OnClickMap(const std::string& name) { windows.open(name); }

  /// Reads the broadcast messages again and shows one of them at random.
  void Obtain_PrizeDraw_info();
  /// Shows the message at the banner's index again.
  void Read_prizedraw_info();
  /// Shows the next message.
  void Read_prizedraw();

 protected:
  void on_attach() override;
  void on_create() override;
  void on_frame() override;

 private:
  Routine AutoScroll();
  void show_message(int index);

  FeatureWindows windows;
  Text BayWindowText;
  ScrollList scrollRect;
  int BayWindow_index = 0;
};

}  // namespace yunxu
