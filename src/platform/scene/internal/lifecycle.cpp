/*
 * Builds the tree of nodes over the QML items and runs the components' hooks as nodes appear,
 * switch on or off and go away. A change of activity goes through refresh_activity, which first
 * marks the subtree and then lets reconcile bring each affected component into line. Components
 * that want frames are listed weakly in stepping_, while doomed nodes wait in doomed_ until
 * destroy_doomed takes them apart. Hooks may call back in here, which is why several loops walk a
 * copy or a swapped-out list.
 */
#include "platform/scene/internal/lifecycle.h"

#include "platform/core/log.h"
#include "platform/scene/internal/presenter.h"
#include "platform/scene/internal/qml_types.h"
#include "platform/scene/internal/scheduler.h"

namespace yunxu {

Lifecycle& Lifecycle::get() {
  static Lifecycle lifecycle;
  return lifecycle;
}

// The root has no parent and is not entered in nodes_, so node_of gives null for the canvas and
// node_count leaves it out.
void Lifecycle::open(QQuickItem* canvas) {
  root_ = std::make_shared<NodeData>();
  root_->item = canvas;
  root_->active = root_->stage = true;
}

// Needs an open root. The nodes go before the root does, because its children reach it through a
// raw parent pointer.
void Lifecycle::close() {
  for (const auto& child : root_->children) doom(*child);
  destroy_doomed();
  stepping_.clear();
  root_.reset();
}

NodeData* Lifecycle::node_of(const QQuickItem* item) const {
  const auto found = nodes_.find(item);
  return found == nodes_.end() ? nullptr : found->second;
}

// Descendants' components come before their ancestors' in `made`, and on_attach runs through the
// whole list before refresh_activity goes on to on_create. A new node counts as inactive until
// then, so if it stays off, no further hook runs.
Node Lifecycle::adopt(QQuickItem* item, NodeData& parent, bool active) {
  Components made;
  NodeData& node = make_node(item, parent, made);
  node.active_self = node.active_self && active;
  for (const auto& component : made) run_guarded([&] { component->on_attach(); });
  refresh_activity(node);
  return node.handle();
}

NodeData& Lifecycle::make_node(QQuickItem* item, NodeData& parent, Components& made) {
  NodeData& node = *parent.children.emplace_back(std::make_shared<NodeData>());
  node.item = item;
  node.name = item->objectName().toStdString();
  node.parent = &parent;
  nodes_[item] = &node;
  adopt_children(item, node, made);

  const NodeAttached* declared = NodeAttached::of(item);
  if (!declared) return node;
  node.tag = declared->tag.toStdString();
  node.active_self = declared->active;
  node.covers = declared->covers;
  node.stage = declared->stage;
  // A new node starts as shown and not covering, so the parent needs another look only for one
  // that is off or hides its siblings.
  if (!node.active_self || node.covers) Presenter::get().children_changed(parent);
  for (const auto& name : split_nonempty(declared->components.toStdString(), ' ')) {
    const auto component = ComponentRegistry::make(name);
    if (!component) {
      log_error(fmt::format("{} asks for the unknown component {}", node.name, name));
      continue;
    }
    component->node_ = node.handle();
    node.components.push_back(component);
    made.push_back(component);
  }
  return node;
}

// Unnamed items get no node, but the search goes on below them: if a named `a` holds an unnamed
// item that holds a named `b`, `b` becomes a child node of `a`.
void Lifecycle::adopt_children(QQuickItem* item, NodeData& parent, Components& made) {
  for (QQuickItem* child : item->childItems()) {
    if (child->objectName().isEmpty()) {
      adopt_children(child, parent, made);
    } else {
      make_node(child, parent, made);
    }
  }
}

// On an inactive node only on_attach runs now; on_create follows when the node first becomes
// active.
void Lifecycle::attach(NodeData& node, const std::shared_ptr<Component>& component) {
  component->node_ = node.handle();
  node.components.push_back(component);
  run_guarded([&] { component->on_attach(); });
  reconcile(component);
}

void Lifecycle::refresh_activity(NodeData& node) {
  Presenter::get().children_changed(*node.parent);
  // The whole subtree changes before any hook runs, so that a hook sees a consistent scene.
  Components affected;
  mark_activity(node, affected);
  for (const auto& component : affected) reconcile(component);
}

// A node whose result stays the same ends the descent, since nothing below it changes either.
// Switching on a child of an inactive parent gives true && false, equal to its old false, so no
// hook runs.
void Lifecycle::mark_activity(NodeData& node, Components& affected) {
  const bool active = node.active_self && node.parent->active;
  if (active == node.active) return;
  node.active = active;
  for (const auto& child : node.children) mark_activity(*child, affected);
  affected.insert(affected.end(), node.components.begin(), node.components.end());
}

void Lifecycle::reconcile(const std::shared_ptr<Component>& component) {
  if (component->node_.active() && !std::exchange(component->created_, true)) {
    run_guarded([&] { component->on_create(); });
  }
  // Asked again: creation may have switched the node off.
  const bool active = component->node_.active();
  // Comes before the early return, so routines started while the component is off end too.
  if (!active) Scheduler::get().stop_routines(*component);
  if (active == std::exchange(component->enabled_, active)) return;
  // listed_ stays set through a switch off and on within one frame, which keeps the component from
  // being stepped twice.
  if (active && component->wants_frames_ && !std::exchange(component->listed_, true))
    stepping_.push_back(component);
  run_guarded([&] { active ? component->on_enable() : component->on_disable(); });
}

bool Lifecycle::call(NodeData& node, std::string_view method, const std::any& argument) {
  bool received = false;
  // A copy, since a receiver may attach components to this node.
  for (const auto& component : Components(node.components)) {
    for (const auto& [name, action] : component->methods_) {
      if (name != method) continue;
      received = true;
      // One receiver's failure keeps neither the others nor the sender from going on.
      run_guarded([&] { action(argument); });
      break;
    }
  }
  return received;
}

void Lifecycle::trigger(NodeData& node, const Node& other) {
  for (const auto& component : Components(node.components)) {
    if (component->enabled_) run_guarded([&] { component->on_trigger_enter(other); });
  }
}

// Values still unsent are kept, because the game's write has yet to reach the item and would be
// lost.
void Lifecycle::report(NodeData& node, std::string_view event) {
  if (!node.active) return;
  // The control changed its own properties, so what was remembered of them is stale.
  std::erase_if(node.properties,
                [](const auto& slot) { return !slot.unsent && slot.name != rich_text_property; });
  std::erase_if(node.listeners, [](const auto& listener) { return listener.owner.expired(); });
  for (const auto& listener : std::vector(node.listeners)) {
    if (listener.event == event) run_guarded(listener.action);
  }
}

void Lifecycle::step_components() {
  // Components enabled during this frame get their first step in the next one.
  const std::size_t count = stepping_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const auto component = stepping_[i].lock();
    if (component && component->enabled_ && !std::exchange(component->started_, true))
      run_guarded([&] { component->on_start(); });
  }
  // A second pass, so that the on_start calls come before the first on_frame. A component switched
  // on after the first pass went by it has not started and waits for the next frame.
  for (std::size_t i = 0; i < count; ++i) {
    const auto component = stepping_[i].lock();
    if (component && component->enabled_ && component->started_) run_guarded([&] { component->on_frame(); });
  }
  std::erase_if(stepping_, [](const auto& listed) {
    const auto component = listed.lock();
    if (component) component->listed_ = component->enabled_ && component->wants_frames_;
    return !component || !component->listed_;
  });
}

bool Lifecycle::destroy_doomed() {
  const bool any = !doomed_.empty();
  // Hooks may doom further nodes while a batch is destroyed, so batches are taken until none is
  // left.
  while (!doomed_.empty()) {
    for (const auto& node : std::exchange(doomed_, {})) {
      // A node doomed twice, or already released with an ancestor, has lost its parent.
      if (!node->parent) continue;
      // Switching off first makes on_disable run before on_destroy.
      node->active_self = false;
      refresh_activity(*node);
      std::erase(node->parent->children, node);
      // Kept aside because release clears the node's own pointer. It turns null if a hook deletes
      // the item, and deleting null does nothing.
      const QPointer<QQuickItem> item = node->item;
      release(*node);
      delete item;
    }
  }
  return any;
}

// Works from the leaves up, so a parent's on_destroy runs after those of its children.
void Lifecycle::release(NodeData& node) {
  for (const auto& child : std::vector(node.children)) release(*child);
  for (const auto& component : Components(node.components)) {
    if (component->created_) run_guarded([&] { component->on_destroy(); });
    // Comes after on_destroy, so tasks started there are stopped too; tasks hold their owner as a
    // bare pointer.
    Scheduler::get().stop_all(*component);
  }
  nodes_.erase(node.item);
  node.item = nullptr;
  node.parent = nullptr;
  node.children.clear();
  node.listeners.clear();
  node.components.clear();
}

}  // namespace yunxu
