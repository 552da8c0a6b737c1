#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/scene/component.h"

namespace yunxu {

inline QString to_qt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// The game's own record of a named item. The tree, activity and property values live here; the item follows
/// when it is drawn.
struct NodeData : std::enable_shared_from_this<NodeData> {
  struct Slot {
    std::string name;
    Property value;
    bool unsent = false;
  };
  struct Listener {
    std::string event;
    std::weak_ptr<Component> owner;
    std::function<void()> action;
  };

  Node handle() { return Node(shared_from_this()); }

  QPointer<QQuickItem> item;
  std::string name;
  std::string tag;
  NodeData* parent = nullptr;
  std::vector<std::shared_ptr<NodeData>> children;
  std::vector<std::shared_ptr<Component>> components;
  std::vector<Slot> properties;
  std::vector<Listener> listeners;

  bool active_self = true;
  bool active = false;
  bool covers = false;  ///< Opaque: the siblings behind it need not be drawn.
  bool stage = false;   ///< The origin of its descendants' positions.
  bool covered = false;
  bool shown = true;
  bool has_unsent = false;
  bool children_changed = false;
};

}  // namespace yunxu
