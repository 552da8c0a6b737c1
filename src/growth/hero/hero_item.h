#pragma once

#include "data/records/hero.h"
#include "frame/ui/base_mono.h"
#include "frame/widgets/hero_figure.h"

namespace yunxu {

/// A class in the class picker: its name and figure. Its panel wires the tap.
class hero_item : public Base_Mono {
 public:
  void Data(const db_hero_vo* row);
  const db_hero_vo* SetData() const { return data; }

 private:
  const db_hero_vo* data = nullptr;
  HeroFigure figure_;
};

}  // namespace yunxu
