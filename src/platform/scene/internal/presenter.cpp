/*
 * Queues what the game changed and writes it to the QML items when a frame is presented. Both set
 * and children_changed only record the change and queue the node once, guarded by a flag. Then
 * present first settles which children are shown or covered, because on_screen relies on that, and
 * sends the unsent values of nodes on screen. Nodes off screen stay queued with their latest
 * values, and destroyed ones, known by their null item, drop out.
 */
#include "platform/scene/internal/presenter.h"

#include <QColor>
#include <QQmlProperty>
#include <algorithm>

#include "platform/core/log.h"
#include "platform/widgets/rich_text.h"

namespace yunxu {
namespace {

/// The Text item that shows a node's text: the item itself, or the one its `label` property names.
QObject* label_of(QQuickItem* item) {
  if (item->inherits("QQuickText")) return item;
  return item->property("label").value<QObject*>();
}

QVariant to_variant(const Property& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return to_qt(*text);
  // Qt accepts an alpha only from 0 to 1, so 1.2 is sent as 1.
  if (const auto* color = std::get_if<Color>(&value))
    return QColor::fromRgbF(color->r, color->g, color->b, std::clamp(color->a, 0.f, 1.f));
  QStringList list;
  if (const auto* texts = std::get_if<Texts>(&value)) {
    for (const auto& text : *texts) list << to_qt(text);
  }
  return list;
}

// Ints and floats come back as doubles, the one number type that to_variant tests. A variant that
// is invalid or does not convert to a string list gives a default Property.
Property from_variant(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool();
    case QMetaType::Int:
    case QMetaType::Float:
    case QMetaType::Double:
      return value.toDouble();
    case QMetaType::QString:
      return value.toString().toStdString();
    case QMetaType::QColor: {
      const auto color = value.value<QColor>();
      return Color{color.redF(), color.greenF(), color.blueF(), color.alphaF()};
    }
    default:
      break;
  }
  if (!value.canConvert<QStringList>()) return {};
  Texts texts;
  for (const auto& text : value.toStringList()) texts.push_back(text.toStdString());
  return texts;
}

// Returns false when there is no label to write to. Stripping shortens a tagged text, so equal
// lengths mean no tags and the plain format.
bool send_text(QQuickItem* item, const std::string& text) {
  constexpr int plain_format = 0;
  constexpr int styled_format = 4;
  QObject* label = label_of(item);
  if (!label) return false;
  const std::string plain = strip_color_tags(text);
  const bool styled = plain.size() != text.size();
  // Asks the label's own QML function `shade` for the colour; if the call fails, the result is an
  // empty string.
  const auto shade = [label](std::string_view name) {
    QVariant color;
    QMetaObject::invokeMethod(label, "shade", Q_RETURN_ARG(QVariant, color), Q_ARG(QVariant, to_qt(name)));
    return color.toString().toStdString();
  };
  // Emptied first, so that the old text is never read in the new format.
  if (label->property("textFormat").toInt() != (styled ? styled_format : plain_format)) {
    label->setProperty("text", QString());
    label->setProperty("textFormat", styled ? styled_format : plain_format);
  }
  // Set before `text`, so that whatever reacts to the new text finds the matching plain one.
  label->setProperty(plain_text_property, to_qt(plain));
  return QQmlProperty::write(label, "text", to_qt(styled ? to_styled_text(text, shade) : plain));
}

void send(NodeData& node) {
  for (auto& slot : node.properties) {
    // The mark is cleared even if the write fails, so a missing property is logged once per
    // changed value and not on each frame.
    if (!std::exchange(slot.unsent, false)) continue;
    const bool sent = slot.name == rich_text_property
                          ? send_text(node.item, std::get<std::string>(slot.value))
                          : QQmlProperty::write(node.item, to_qt(slot.name), to_variant(slot.value));
    if (!sent) log_error(fmt::format("{} has no property {}", node.handle().path(), slot.name));
  }
}

// Goes from the last child to the first, since among siblings of equal z the later one is drawn on
// top. With A (z 0), B (z 0, covers) and C (z 1), C is shown, B is shown and sets cover_z to 0,
// and A is covered because 0 <= 0.
void show_children(NodeData& parent) {
  std::optional<qreal> cover_z;
  for (auto child = parent.children.rbegin(); child != parent.children.rend(); ++child) {
    NodeData& node = **child;
    if (!node.item) continue;
    node.covered = cover_z && node.item->z() <= *cover_z;
    const bool shown = node.active_self && !node.covered;
    // Only a change is written, which leaves a template's own `visible` binding in charge otherwise.
    if (shown != std::exchange(node.shown, shown)) node.item->setVisible(shown);
    // A shown child lies above the cover found so far, so cover_z only rises.
    if (shown && node.covers) cover_z = node.item->z();
  }
}

// The active flag already takes the ancestors into account, but covered is kept per node, so the
// chain is walked up.
bool on_screen(const NodeData& node) {
  if (!node.active) return false;
  for (const NodeData* inner = &node; inner; inner = inner->parent) {
    if (inner->covered) return false;
  }
  return true;
}

}  // namespace

Presenter& Presenter::get() {
  static Presenter presenter;
  return presenter;
}

void Presenter::set(NodeData& node, std::string_view name, Property value) {
  auto slot = std::ranges::find(node.properties, name, &NodeData::Slot::name);
  if (slot == node.properties.end()) slot = node.properties.insert(slot, {std::string(name)});
  if (slot->value == value) return;
  slot->value = std::move(value);
  slot->unsent = true;
  if (!std::exchange(node.has_unsent, true)) unsent_.push_back(node.shared_from_this());
}

Property Presenter::read(const NodeData& node, std::string_view name) const {
  const auto slot = std::ranges::find(node.properties, name, &NodeData::Slot::name);
  // The slot wins even while unsent, so the game reads back what it just set.
  if (slot != node.properties.end()) return slot->value;
  if (name != rich_text_property) return from_variant(QQmlProperty::read(node.item, to_qt(name)));
  const QObject* label = label_of(node.item);
  return label ? from_variant(label->property("text")) : Property();
}

void Presenter::children_changed(NodeData& parent) {
  if (!std::exchange(parent.children_changed, true)) parents_.push_back(parent.shared_from_this());
}

void Presenter::present() {
  for (const auto& parent : std::exchange(parents_, {})) {
    parent->children_changed = false;
    show_children(*parent);
  }
  std::erase_if(unsent_, [&](const auto& node) {
    if (!node->item) return true;
    // Stays queued with has_unsent still set, so later changes update the slots without a second
    // entry.
    if (!on_screen(*node)) return false;
    node->has_unsent = false;
    send(*node);
    return true;
  });
}

void Presenter::prune() {
  const auto destroyed = [](const auto& node) { return !node->item; };
  std::erase_if(parents_, destroyed);
  std::erase_if(unsent_, destroyed);
}

}  // namespace yunxu
