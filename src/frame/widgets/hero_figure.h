// The figure of the hero's class, as the hero, role and bag screens show it.
#pragma once

#include "platform/scene/node.h"

namespace yunxu {

/// Holds the figure of one class. The holder's first `kept` children (such as a halo ring) stay when the
/// figure is replaced; a class without a figure leaves the place empty.
class HeroFigure {
 public:
  HeroFigure() = default;
  HeroFigure(Node holder, int kept) : holder_(std::move(holder)), kept_(kept) {}

  /// Places the class's figure unless it is the one shown.
  void show(const std::string& class_name);
  /// Places it whatever is shown.
  void place(const std::string& class_name);
  const std::string& shown() const { return shown_; }

 private:
  Node holder_;
  int kept_ = 0;
  std::string shown_;
  bool placed_ = false;
};

}  // namespace yunxu
