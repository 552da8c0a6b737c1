#pragma once

#include "frame/hall/feature_windows.h"
#include "frame/ui/btn_item.h"
#include "frame/ui/panel_base.h"

namespace yunxu {

/// The feature hall: three lists of buttons, laid out by the hall table, each opening a feature window.
class panel_hall : public Panel_Base {
 public:
  void Initialize() override;
  /// Shows the hall with no window open.
  void Show() override;
  /// Closes the open window, or else the hall.
  void Hide() override;
  void on_frame() override { windows.close_when_empty(kept_children); }

  void OnClickHeroItem(const btn_item& item);
  void OnClickMapItem(const btn_item& item);
  void OnClickOtainItem(const btn_item& item);

 private:
  void fill(const Node& list, const Texts& captions, const Texts& windows_by_button,
            void (panel_hall::*pressed)(const btn_item&));
  void open(const Texts& windows_by_button, const btn_item& item);

  Node pos_hero;
  Node pos_map;
  Node pos_otain;
  /// The container's own close button stays for the next window.
  static constexpr int kept_children = 1;
  FeatureWindows windows;
};

}  // namespace yunxu
