#pragma once

#include "frame/ui/base_mono.h"

namespace yunxu {

/// One cell of the timing game's row. Its template colours it by its grade.
class RefiningDemonsinterval_item : public Base_Mono {
 public:
  /// Grades 0 to 3; any other leaves the cell as it was.
  void show_color(int position, int grade);

  int index = 0;
};

}  // namespace yunxu
