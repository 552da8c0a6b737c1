// Typed views of the shared controls in assets/Yunxu. Each is a handle, as cheap and as safe as a Node.
// Listeners hear the player only, never a setter, and die with their owner.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace yunxu {

class Widget : public Node {
 public:
  Widget() = default;
  explicit Widget(const Node& node) : Node(node) {}

  /// A control that is not enabled ignores the player, and so do all controls inside it.
  void set_enabled(bool enabled) const { set("enabled", enabled); }
  void remove_listeners() const;

 protected:
  void listen(const char* event, Component* owner, std::function<void()> action) const;
};

/// A `Label`, or a control that shows one.
class Text : public Widget {
 public:
  using Widget::Widget;
  /// The text may carry colour tags.
  void set_text(std::string text) const;
  std::string text() const;
  void set_color(Color color) const { set("color", color); }
};

/// A `Picture`, or any item with the properties `source` and `tint`.
class Image : public Widget {
 public:
  using Widget::Widget;
  /// Shows the sprite; one that is missing shows nothing and is logged as an error.
  void set_sprite(const Sprite& sprite) const;
  Sprite sprite() const { return {Node::text("source")}; }
  /// Multiplies the picture's colours.
  void set_tint(Color tint) const { set("tint", tint); }
};

/// A `Button` or any other `Tappable`.
class Button : public Widget {
 public:
  using Widget::Widget;
  void on_click(Component* owner, std::function<void()> action) const {
    listen("click", owner, std::move(action));
  }
};

class Toggle : public Widget {
 public:
  using Widget::Widget;
  bool is_on() const { return flag("checked"); }
  void set_on(bool on) const { set("checked", on); }
  void on_change(Component* owner, std::function<void(bool)> action) const;
};

class Dropdown : public Widget {
 public:
  using Widget::Widget;
  Texts options() const;
  void set_options(Texts options) const { set("options", std::move(options)); }
  /// The index of the chosen option.
  int value() const { return truncate<int>(number("value")); }
  void set_value(int index) const { set("value", static_cast<double>(index)); }
  void on_change(Component* owner, std::function<void(int)> action) const;
};

class InputField : public Widget {
 public:
  using Widget::Widget;
  std::string text() const { return Node::text("text"); }
  void set_text(std::string text) const { set("text", std::move(text)); }
  /// After every edit.
  void on_change(Component* owner, std::function<void(const std::string&)> action) const;
  /// When the player presses Enter or leaves the field.
  void on_submit(Component* owner, std::function<void(const std::string&)> action) const;
};

/// A `Slider`, or a `Bar` that only shows its value. The value stays between 0 and the maximum.
class Slider : public Widget {
 public:
  using Widget::Widget;
  double maximum() const { return number("maximum"); }
  void set_maximum(double maximum) const;
  double value() const { return number("value"); }
  void set_value(double value) const;
  void on_change(Component* owner, std::function<void(double)> action) const;
};

/// A `ScrollList` or `ScrollText`. Its entries are the children of "Viewport/Content".
class ScrollList : public Widget {
 public:
  using Widget::Widget;
  Node content() const { return find("Viewport/Content"); }
  void scroll_to_top() const { set_scroll_position({}); }
  /// How far it is scrolled along each axis, from 0 at the start (left, top) to 1 at the end (right, bottom).
  /// An axis along which everything is in view reads 0.
  Vec2 scroll_position() const;
  /// Clamped to 0 to 1 along each axis.
  void set_scroll_position(Vec2 position) const;
};

/// A `CellGrid`: its children stand in cells of one size.
class GridLayout : public Widget {
 public:
  using Widget::Widget;
  void set_cell_size(Vec2 size) const {
    set("cellWidth", static_cast<double>(size.x));
    set("cellHeight", static_cast<double>(size.y));
  }
};

}  // namespace yunxu
