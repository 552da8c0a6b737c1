#pragma once

#include "frame/ui/panel_base.h"
#include "growth/artifacts/artifact_item.h"

namespace yunxu {

/// The detail card of an artifact, whose one button activates or upgrades it.
class artifact_offect : public Panel_Base {
 public:
  void Initialize() override;
  void set_artifact(const Ref<artifact_item>& tile);
  void confirm_artifact();
  /// Opens the small world, with the first plot of its farm.
  static void Open_smallWorld();

 private:
  void activate(const db_artifact_vo& artifact);
  void upgrade(const db_artifact_vo& artifact, int level);
  void saved();

  Ref<artifact_item> crt_artifact;
  Text artifact_name, artifact_info, info_state;
};

}  // namespace yunxu
