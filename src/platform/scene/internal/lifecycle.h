#pragma once

#include <unordered_map>

#include "platform/scene/internal/node_data.h"

namespace yunxu {

/// Owns the tree of nodes and takes their components through attach, create, start, frames and destruction.
class Lifecycle {
 public:
  static Lifecycle& get();

  void open(QQuickItem* canvas);
  void close();
  NodeData* root() const { return root_.get(); }
  /// The node of a named item; null for decoration.
  NodeData* node_of(const QQuickItem* item) const;
  int node_count() const { return count_of(nodes_); }

  /// Makes nodes and components for a fresh item and its named descendants, then brings them to life.
  Node adopt(QQuickItem* item, NodeData& parent, bool active);
  void attach(NodeData& node, const std::shared_ptr<Component>& component);
  /// Applies a change of `active_self` or of parent to the node and everything below it.
  void refresh_activity(NodeData& node);
  void doom(NodeData& node) { doomed_.push_back(node.shared_from_this()); }

  bool call(NodeData& node, std::string_view method, const std::any& argument);
  void trigger(NodeData& node, const Node& other);
  /// The player did something to a control.
  void report(NodeData& node, std::string_view event);

  void step_components();
  /// Whether it destroyed any.
  bool destroy_doomed();

 private:
  using Components = std::vector<std::shared_ptr<Component>>;

  NodeData& make_node(QQuickItem* item, NodeData& parent, Components& made);
  void adopt_children(QQuickItem* item, NodeData& parent, Components& made);
  void mark_activity(NodeData& node, Components& affected);
  void reconcile(const std::shared_ptr<Component>& component);
  void release(NodeData& node);

  std::shared_ptr<NodeData> root_;
  std::unordered_map<const QQuickItem*, NodeData*> nodes_;
  std::vector<std::weak_ptr<Component>> stepping_;
  std::vector<std::shared_ptr<NodeData>> doomed_;
};

}  // namespace yunxu
