#pragma once

#include "frame/ui/base_mono.h"

namespace yunxu {

/// The feature windows of a screen, shown one at a time in a container. Each is made from
/// "Prefabs/panel_hall/" on first use and kept with its state for as long as the screen lives.
class FeatureWindows {
 public:
  void set_container(const Node& container) { container_ = container; }
  const Node& container() const { return container_; }

  /// Shows the container and the window of that name alone. A feature that the game does not have yet opens
  /// nothing.
  void open(const std::string& name);
  /// A sheet open in the shown window, such as a challenge over its boss, lies under the container's close
  /// button; that button closes it first. Gives whether there was one.
  bool close_sheet();
  /// Hides the container, and every window but the first `kept` children of it.
  void close(int kept);
  /// Closes the container, as `close` does, once the window in it has closed itself.
  void close_when_empty(int kept);
  bool is_open() const { return container_.active_self(); }

 private:
  Node container_;
  OrderedMap<std::string, Node> windows_;
};

}  // namespace yunxu
