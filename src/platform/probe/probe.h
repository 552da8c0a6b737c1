// A player's hands and eyes: real pointer and key events in, what is on screen out.
#pragma once

#include "platform/scene/engine.h"
#include "platform/scene/node.h"

namespace yunxu {

/// Every operation that a player could not do throws std::runtime_error, saying why.
class Probe {
 public:
  struct Seen {
    std::string path;
    std::string text;
    /// Left, top, width and height on the canvas.
    std::vector<double> rect;
  };

  explicit Probe(Engine& engine) : engine_(engine) {}

  /// Brings the window up to date, layout included.
  void settle();

  /// A path starts at any visible node's name (frontmost first) and takes `#n` for the n-th child. Empty when
  /// nothing visible is there.
  Node find(std::string_view path);
  /// The visible nodes, frontmost first.
  std::vector<Node> visible_nodes();
  /// Whether a tap would land on the node, after scrolling it into view.
  bool reachable(const Node& node);

  /// These act and then step one frame.
  void tap(const Node& node);
  /// Taps the frontmost reachable button whose label contains the text.
  void press(std::string_view text);
  /// Types into a field, or sets a slider, dropdown (by option text or index) or toggle.
  void set(const Node& node, const std::string& value);

  /// The visible texts below a node, without colour tags.
  Texts texts(const Node& top);
  /// A visible text below a node that does not fit: why, such as "cut short".
  struct Misfit {
    std::string path;
    std::string text;
    std::string why;

    bool operator==(const Misfit&) const = default;
  };
  /// The visible texts below a node that are cut short, run past their own box, out of an ancestor that clips
  /// them or out of the card, button or cell that holds them (unless they say `overhangs`), leave the canvas,
  /// or overlap a visible text of another node (the one behind is named in `why`). A scrolling list's rows
  /// are brought into view in turn and checked there, and the lists are then put back where they were.
  std::vector<Misfit> misfits(const Node& top);
  std::vector<Seen> tree(const Node& top);
  /// A path that `find` reads back: a node that shares its name with a sibling goes by its number.
  static std::string address_of(const Node& node);
  void screenshot(const std::string& file);

 private:
  void finish_action();

  Engine& engine_;
};

}  // namespace yunxu
