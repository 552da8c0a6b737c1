/*
 * Implements the handles through which code finds, moves, places and changes the nodes of the
 * scene tree. Calls go through data() or a method that uses it, so an empty handle falls through
 * to an empty result or no effect. Tree changes are made twice, in the list of children and in the
 * Qt items, which must stay in step. Activity, destruction and components are left to Lifecycle,
 * and properties to Presenter.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/internal/lifecycle.h"
#include "platform/scene/internal/presenter.h"

namespace yunxu {
namespace {

// Searches depth first, a node before its children and earlier siblings first. An inactive node
// ends the search of its whole branch.
Node first_active(NodeData* node, std::string NodeData::*field, std::string_view value) {
  if (!node || !node->active) return {};
  if (node->*field == value) return node->handle();
  for (const auto& child : node->children) {
    if (Node found = first_active(child.get(), field, value)) return found;
  }
  return {};
}

QPointF centre(const QQuickItem& item) { return {item.width() / 2, item.height() / 2}; }

const QQuickItem& stage_of(const NodeData& node) {
  // The search starts at the parent, so a node that is itself a stage is placed relative to the
  // next one above. The loop does not test for the top: some node on the way up must have `stage`
  // set.
  const NodeData* above = node.parent ? node.parent : &node;
  while (!above->stage) above = above->parent;
  return *above->item;
}

Vec2 position_in(const QQuickItem& item, const QQuickItem& frame) {
  // The item's position counts in its parent item, which can be a decoration between it and the
  // node above, so the mapping starts there. In a 100 by 100 frame, a 20 by 20 child item at (10,
  // 10) has its centre at (20, 20), which gives (-30, 30) once y points up.
  const QPointF point = item.parentItem()->mapToItem(&frame, item.position() + centre(item)) - centre(frame);
  return {static_cast<float>(point.x()), static_cast<float>(-point.y())};
}

void place_in(QQuickItem& item, const QQuickItem& frame, Vec2 position) {
  // A NaN or infinite coordinate leaves the item where it is.
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
  // The inverse of position_in: from the frame's centre to the parent item's coordinates, then
  // from the item's centre back to its corner.
  item.setPosition(item.parentItem()->mapFromItem(&frame, centre(frame) + QPointF(position.x, -position.y)) -
                   centre(item));
}

void move_among_siblings(NodeData* node, bool to_front) {
  if (!node || !node->parent) return;
  auto& siblings = node->parent->children;
  const auto self = std::ranges::find(siblings, node->shared_from_this());
  // Rotating keeps the order of the others: with a, b, c, d, moving b to the front gives a, c, d,
  // b, and to the back b, a, c, d.
  to_front ? std::rotate(self, self + 1, siblings.end()) : std::rotate(siblings.begin(), self, self + 1);

  // Decoration keeps its place: the item moves just past the outermost node that shares its layout.
  const auto shares_layout = [&](const auto& other) {
    return other.get() != node && other->item && other->item->parentItem() == node->item->parentItem();
  };
  if (to_front) {
    const auto last = std::find_if(siblings.rbegin(), siblings.rend(), shares_layout);
    if (last != siblings.rend()) node->item->stackAfter((*last)->item);
  } else {
    const auto first = std::ranges::find_if(siblings, shares_layout);
    if (first != siblings.end()) node->item->stackBefore((*first)->item);
  }
  Presenter::get().children_changed(*node->parent);
}

template <class T>
T value_or_empty(const Property& property) {
  // A property of another type, or none, reads as false, 0 or an empty text instead of throwing.
  const T* value = std::get_if<T>(&property);
  return value ? *value : T();
}

}  // namespace

// The shared data can outlive its item, so both are checked; members use data_ directly only after
// this check has passed.
NodeData* Node::data() const { return data_ && data_->item ? data_.get() : nullptr; }

Node Node::root() { return Lifecycle::get().root() ? Lifecycle::get().root()->handle() : Node(); }
Node Node::named(std::string_view name) {
  return first_active(Lifecycle::get().root(), &NodeData::name, name);
}
Node Node::tagged(std::string_view tag) { return first_active(Lifecycle::get().root(), &NodeData::tag, tag); }

Node Node::create(std::string_view name, const Node& parent) {
  if (!parent) return {};
  auto* item = new QQuickItem(parent.data_->item);
  item->setObjectName(to_qt(name));
  return Lifecycle::get().adopt(item, *parent.data_, true);
}

std::string Node::name() const { return data() ? data_->name : ""; }
std::string Node::tag() const { return data() ? data_->tag : ""; }
// Only a node with a grandparent adds its parent's path, which leaves the top of the scene out: a
// Button in a Menu directly below the top gives "Menu/Button".
std::string Node::path() const { return ancestor(2) ? parent().path() + "/" + name() : name(); }

// Zero levels give the node itself, and going past the top gives an empty handle.
Node Node::ancestor(int levels) const {
  NodeData* node = data();
  for (; node && levels > 0; --levels) node = node->parent;
  return node ? node->handle() : Node();
}

// The result is a copy that shares ownership of the nodes, so a caller can change the tree while
// walking it.
std::vector<Node> Node::children() const {
  return data() ? std::vector<Node>(data_->children.begin(), data_->children.end()) : std::vector<Node>();
}

int Node::child_count() const { return data() ? count_of(data_->children) : 0; }
Node Node::child(int index) const {
  return index >= 0 && index < child_count() ? Node(data_->children[index]) : Node();
}

Node Node::find(std::string_view path) const {
  if (!data()) return {};
  const auto slash = path.find('/');
  for (const auto& child : data_->children) {
    // The first child of a matching name decides. With two children A of which only the second
    // holds B, "A/B" finds nothing.
    if (child->name != path.substr(0, slash)) continue;
    return slash == path.npos ? Node(child) : Node(child).find(path.substr(slash + 1));
  }
  return {};
}

void Node::set_parent(const Node& parent) const {
  if (!data() || !data_->parent || !parent) return;
  if (data_->parent == parent.data()) return move_to_front();
  // The walk starts at the new parent itself, so a node cannot become its own parent either. It
  // comes before any change, so a throw leaves the tree as it was.
  for (Node above = parent; above; above = above.parent()) {
    if (above == *this) throw std::logic_error(name() + " cannot become its own descendant");
  }
  Presenter::get().children_changed(*data_->parent);
  // This handle's own share in the data keeps the node alive between leaving one list and joining
  // the other.
  std::erase(data_->parent->children, data_);
  data_->parent = parent.data();
  data_->parent->children.push_back(data_);
  // Qt keeps two parents: this one owns the item, and the parent item below decides where it is
  // drawn.
  data_->item->setParent(data_->parent->item);
  data_->item->setParentItem(data_->parent->item);
  // Activity depends on the ancestors, which have just changed.
  Lifecycle::get().refresh_activity(*data_);
}

void Node::move_to_front() const { move_among_siblings(data(), true); }
void Node::move_to_back() const { move_among_siblings(data(), false); }

void Node::set_active(bool active) const {
  // The top of the scene has no parent and cannot be switched.
  if (!data() || !data_->parent || data_->active_self == active) return;
  data_->active_self = active;
  Lifecycle::get().refresh_activity(*data_);
}

bool Node::active_self() const { return data() && data_->active_self; }
bool Node::active() const { return data() && data_->active; }

void Node::destroy() const {
  if (data()) Lifecycle::get().doom(*data_);
}

void Node::destroy_children() const {
  for (const Node& child : children()) child.destroy();
}

std::vector<Component*> Node::components() const {
  std::vector<Component*> result;
  if (!data()) return result;
  for (const auto& component : data_->components) result.push_back(component.get());
  return result;
}

void Node::attach(std::shared_ptr<Component> component) const {
  if (data()) Lifecycle::get().attach(*data_, component);
}

void Node::call_ancestor(int levels, std::string_view method, const std::any& argument) const {
  const Node receiver = ancestor(levels);
  // A missing ancestor and a call that nobody takes end in the same log line.
  if (receiver && Lifecycle::get().call(*receiver.data_, method, argument)) return;
  log_error(fmt::format("{} has no receiver for {} at {} levels up", path(), method, levels));
}

Vec2 Node::local_position() const {
  // parent() is empty for an empty handle too, so this one test covers both pointers used after
  // it.
  return parent() ? position_in(*data_->item, *data_->parent->item) : Vec2();
}

void Node::set_local_position(Vec2 position) const {
  if (parent()) place_in(*data_->item, *data_->parent->item, position);
}

Vec2 Node::position() const { return data() ? position_in(*data_->item, stage_of(*data_)) : Vec2(); }

void Node::set_position(Vec2 position) const {
  if (data()) place_in(*data_->item, stage_of(*data_), position);
}

Vec2 Node::size() const {
  return data() ? Vec2{static_cast<float>(data_->item->width()), static_cast<float>(data_->item->height())}
                : Vec2();
}

void Node::set_size(Vec2 size) const {
  if (data()) data_->item->setSize({size.x, size.y});
}

// Qt turns clockwise for positive degrees, so the sign flips here and in set_rotation.
float Node::rotation() const { return -static_cast<float>(number("rotation")); }
void Node::set_rotation(float degrees) const { set("rotation", static_cast<double>(-degrees)); }

void Node::set(std::string_view property, Property value) const {
  if (data()) Presenter::get().set(*data_, property, std::move(value));
}

Property Node::get(std::string_view property) const {
  return data() ? Presenter::get().read(*data_, property) : Property();
}
bool Node::flag(std::string_view property) const { return value_or_empty<bool>(get(property)); }
double Node::number(std::string_view property) const { return value_or_empty<double>(get(property)); }
std::string Node::text(std::string_view property) const { return value_or_empty<std::string>(get(property)); }

}  // namespace yunxu
