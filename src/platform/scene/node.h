#pragma once

#include <any>
#include <memory>
#include <variant>

#include "platform/core/geometry.h"
#include "platform/core/text.h"
#include "platform/scene/ref.h"

namespace yunxu {

class Component;
struct NodeData;

/// The value of a property that a template declares.
using Property = std::variant<std::monostate, bool, double, std::string, Color, Texts>;

/// A handle to a named item of the scene. Unnamed items are decoration: no path or child list sees them.
/// A handle to a missing or destroyed node is empty: it reads as nothing and ignores every change.
class Node {
 public:
  Node() = default;
  explicit Node(std::shared_ptr<NodeData> data) : data_(std::move(data)) {}

  /// The top of the scene.
  static Node root();
  /// The first active node with that name, or with that tag.
  static Node named(std::string_view name);
  static Node tagged(std::string_view tag);
  /// Makes a node with no looks as the last child of `parent`.
  static Node create(std::string_view name, const Node& parent = root());

  explicit operator bool() const { return data() != nullptr; }
  bool operator==(const Node& other) const { return data() == other.data(); }

  std::string name() const;
  std::string tag() const;
  /// The names from the top of the scene down to this node, joined by '/'.
  std::string path() const;

  // The tree. Later siblings are drawn in front.
  Node parent() const { return ancestor(1); }
  Node ancestor(int levels) const;
  std::vector<Node> children() const;
  int child_count() const;
  Node child(int index) const;
  /// The descendant at a path of names joined by '/', active or not.
  Node find(std::string_view path) const;
  /// Becomes the last child of `parent`.
  void set_parent(const Node& parent) const;
  void move_to_front() const;
  void move_to_back() const;

  // Lifecycle.
  void set_active(bool active) const;
  /// Whether the node itself is switched on.
  bool active_self() const;
  /// Whether the node and all its ancestors are.
  bool active() const;
  /// Destroys the node and its descendants at the end of the frame.
  void destroy() const;
  /// Destroys every named child and its descendants at the end of the frame.
  void destroy_children() const;

  // Components.
  template <class T>
  Ref<T> component() const {
    for (Component* candidate : components()) {
      if (auto* match = dynamic_cast<T*>(candidate)) return match;
    }
    return {};
  }
  /// The first such component on this node or below it.
  template <class T>
  Ref<T> component_below(bool only_active = false) const {
    if (only_active && !active()) return {};
    if (auto own = component<T>()) return own;
    for (const Node& next : children()) {
      if (auto found = next.component_below<T>(only_active)) return found;
    }
    return {};
  }
  template <class T>
  Ref<T> add_component() const {
    attach(std::make_shared<T>());
    return component<T>();
  }
  /// Calls the method that a component of the ancestor `levels` up exposes. A missing receiver is logged.
  void call_ancestor(int levels, std::string_view method, const std::any& argument = {}) const;

  // Placement: always of the node's centre, with y up.
  /// Relative to the centre of the parent.
  Vec2 local_position() const;
  void set_local_position(Vec2 position) const;
  /// Relative to the centre of the nearest ancestor marked `Node.stage`, or of the canvas.
  Vec2 position() const;
  void set_position(Vec2 position) const;
  Vec2 size() const;
  void set_size(Vec2 size) const;
  /// Degrees, counter-clockwise.
  float rotation() const;
  void set_rotation(float degrees) const;
  float alpha() const { return static_cast<float>(number("opacity")); }
  void set_alpha(float alpha) const { set("opacity", static_cast<double>(alpha)); }

  // Properties declared in the template: parameters for code to read, and states for the looks to follow.
  // A change reaches the item when it is next drawn, so repeating it or making it on a hidden node is free.
  void set(std::string_view property, Property value) const;
  Property get(std::string_view property) const;
  bool flag(std::string_view property) const;
  double number(std::string_view property) const;
  std::string text(std::string_view property) const;

  /// The platform layer's view of the node; null when the handle is empty.
  NodeData* data() const;

 private:
  std::vector<Component*> components() const;
  void attach(std::shared_ptr<Component> component) const;

  std::shared_ptr<NodeData> data_;
};

}  // namespace yunxu
