#pragma once

#include "platform/scene/internal/node_data.h"

namespace yunxu {

/// The slot in which a node keeps its text with colour tags.
inline constexpr std::string_view rich_text_property = "#text";
/// The dynamic property in which a styled label keeps its text without tags.
inline constexpr const char* plain_text_property = "plainText";

/// Carries what the game changed over to the QML items, once per drawn frame and only where it can be seen.
class Presenter {
 public:
  static Presenter& get();

  void set(NodeData& node, std::string_view name, Property value);
  Property read(const NodeData& node, std::string_view name) const;
  /// A child was shown, hidden, added or moved.
  void children_changed(NodeData& parent);

  void present();
  /// Forgets the destroyed nodes; for when nothing is presented for a long time.
  void prune();

 private:
  std::vector<std::shared_ptr<NodeData>> parents_;
  std::vector<std::shared_ptr<NodeData>> unsent_;
};

}  // namespace yunxu
