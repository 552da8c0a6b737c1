/*
 * Builds the widgets' behaviour on a node's named properties and its list of listeners. The typed
 * listeners wrap their action so that it receives the value the widget has when the event arrives,
 * and then register through listen. Scroll positions are fractions from 0 to 1, converted to and
 * from the viewport's offsets in its content.
 */
#include "platform/widgets/widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/scene/internal/presenter.h"

namespace yunxu {

void Widget::listen(const char* event, Component* owner, std::function<void()> action) const {
  // A handle without a node is passed over silently, while a missing owner is logged.
  if (!data()) return;
  if (!owner) return log_error(fmt::format("a listener for {} of {} has no owner", event, path()));
  // The owner is held weakly, so a listener does not keep its component alive.
  data()->listeners.push_back({event, owner->weak_from_this(), std::move(action)});
}

void Widget::remove_listeners() const {
  if (data()) data()->listeners.clear();
}

void Text::set_text(std::string text) const { set(rich_text_property, std::move(text)); }
std::string Text::text() const { return Node::text(rich_text_property); }

void Image::set_sprite(const Sprite& sprite) const {
  // An empty sprite that names nothing missing is not logged. The path is set in either case.
  if (!sprite && !sprite.missing.empty()) log_error(fmt::format("the sprite {} is missing", sprite.missing));
  set("source", sprite.path);
}

void Toggle::on_change(Component* owner, std::function<void(bool)> action) const {
  // The lambda keeps its own copy of the handle, because the one used to register may be gone when
  // the event comes.
  listen("change", owner, [self = *this, action = std::move(action)] { action(self.is_on()); });
}

Texts Dropdown::options() const {
  // A property that holds something other than a list of texts reads as no options.
  const Property options = get("options");
  return std::holds_alternative<Texts>(options) ? std::get<Texts>(options) : Texts();
}

void Dropdown::on_change(Component* owner, std::function<void(int)> action) const {
  listen("change", owner, [self = *this, action = std::move(action)] { action(self.value()); });
}

void InputField::on_change(Component* owner, std::function<void(const std::string&)> action) const {
  listen("change", owner, [self = *this, action = std::move(action)] { action(self.text()); });
}

void InputField::on_submit(Component* owner, std::function<void(const std::string&)> action) const {
  listen("submit", owner, [self = *this, action = std::move(action)] { action(self.text()); });
}

void Slider::set_maximum(double maximum) const {
  set("maximum", std::max(0.0, maximum));
  // Must follow the new maximum, because set_value clamps against it: a value of 80 becomes 50
  // when the maximum drops to 50.
  set_value(value());
}

// The inner max keeps the upper bound from falling below 0, since std::clamp requires ordered
// bounds.
void Slider::set_value(double value) const { set("value", std::clamp(value, 0.0, std::max(0.0, maximum()))); }

void Slider::on_change(Component* owner, std::function<void(double)> action) const {
  listen("change", owner, [self = *this, action = std::move(action)] { action(self.value()); });
}

namespace {

/// How far a viewport can scroll along one axis: its content's extent beyond its own.
double scroll_range(const QQuickItem& viewport, const char* extent, double room) {
  // Content of 500 in a viewport of 200 can scroll by 300; content that fits gives 0 instead of a
  // negative range.
  return std::max(0.0, viewport.property(extent).toDouble() - room);
}

}  // namespace

// The position is the viewport's own state, like the player's scrolling, so it is read and written directly.
Vec2 ScrollList::scroll_position() const {
  const Node viewport = find("Viewport");
  if (!viewport) return {};
  const QQuickItem& item = *viewport.data()->item;
  const auto fraction = [&](const char* offset, const char* extent, double room) {
    const double range = scroll_range(item, extent, room);
    // Content that fits has no range to divide by and reads as 0. Otherwise an offset of 150 in a
    // range of 300 reads as 0.5, and an offset beyond either end is clamped.
    return range > 0 ? static_cast<float>(std::clamp(item.property(offset).toDouble() / range, 0.0, 1.0))
                     : 0.f;
  };
  return {fraction("contentX", "contentWidth", item.width()),
          fraction("contentY", "contentHeight", item.height())};
}

void ScrollList::set_scroll_position(Vec2 position) const {
  const Node viewport = find("Viewport");
  if (!viewport) return;
  QQuickItem& item = *viewport.data()->item;
  const auto place = [&](const char* offset, const char* extent, double room, float fraction) {
    // A NaN leaves its axis where it is, so a caller can move just the other one. It has to be
    // caught here, as std::clamp would let it through to the offset.
    if (std::isnan(fraction)) return;
    item.setProperty(offset,
                     scroll_range(item, extent, room) * std::clamp(static_cast<double>(fraction), 0.0, 1.0));
  };
  place("contentX", "contentWidth", item.width(), position.x);
  place("contentY", "contentHeight", item.height(), position.y);
}

}  // namespace yunxu
