#pragma once

#include "frame/ui/btn_item.h"
#include "frame/ui/panel_base.h"
#include "growth/artifacts/artifact_item.h"
#include "growth/artifacts/artifact_offect.h"

namespace yunxu {

/// The artifacts of one category at a time, as tiles, with the detail card of the tile tapped. The hall's
/// window and the panel are both one of these.
class artifact_window : public Panel_Base {
 public:
  void Initialize() override;
  void Show() override;
  void OnBtnClick(const Ref<btn_item>& button);
  void Show_List();
  void Select_artifact(const Ref<artifact_item>& tile);

  static constexpr std::array<std::string_view, 4> btn_list{"神器", "宝物", "奇物", "灵物"};

 private:
  Node pos_artifact;
  std::vector<Ref<btn_item>> crt_btn;
  Ref<artifact_item> crt_artifact;
  int index = 1;
  Ref<artifact_offect> offect;
};

/// The artifacts as a panel of the main canvas; opening it counts a guide step for each artifact at level 1.
class panel_Artifact : public artifact_window {
 public:
  void Show() override;
  static void ActivateArtifactTask();
};

/// The artifacts as a feature of the hall, which is where the player opens them: it counts the same guide
/// step.
class offect_Artifact : public artifact_window {
 public:
  void Show() override;
};

}  // namespace yunxu
