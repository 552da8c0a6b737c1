#pragma once

#include "data/records/artifact.h"
#include "frame/ui/base_mono.h"

namespace yunxu {

/// An artifact's tile: its icon, and its name with its level or "(未激活)". Its window wires the tap.
class artifact_item : public Base_Mono {
 public:
  void Data(const db_artifact_vo* artifact);
  const db_artifact_vo* Data() const { return data; }
  void Set(int level);

  int base_lv = 0;

 private:
  const db_artifact_vo* data = nullptr;
};

}  // namespace yunxu
